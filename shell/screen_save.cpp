// Saving and restoring the graphics screen around the views' help pages.
#include "shell/screen_save.h"

#include "views/view_frame.h"

namespace orr {
namespace {

// The graphics mode, the view rectangle and a world window of ±100·zoom set
// up again, then the picture loaded back and the legend shown.
void restoreScreen(ViewContext& ctx, double zoom) {
    Machine& pc = ctx.pc;
    pc.clearScreen();
    pc.selectGraphicsMode(ctx.display.graphicsModeCode);
    openViewRect(pc, ctx.display);
    setWorldWindow100(pc, zoom);
    pc.loadPicture(pictureFileName);
    pc.clearPendingKey();
    pc.showKeyLine(true);
}

}  // namespace

void saveGraphicsScreen(Machine& pc) {
    pc.savePicture(pictureFileName);
    pc.selectTextMode();
    pc.clearScreen();
    pc.showKeyLine(false);
}

void restoreSolarScreen(ViewContext& ctx) { restoreScreen(ctx, ctx.view.orbit.radius); }

void restoreSkyScreen(ViewContext& ctx) { restoreScreen(ctx, ctx.view.sky.zoom); }

void restoreStarMapScreen(ViewContext& ctx) { restoreScreen(ctx, ctx.view.starMap.zoom); }

}  // namespace orr
