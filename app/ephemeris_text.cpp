// The ephemeris command's text form: the three data pages drawn on a machine
// of their own, with no keyboard and no files, and taken as text.
#include "app/ephemeris_text.h"

#include <optional>

#include "engine/body_table_writer.h"
#include "screenkit/function_keys.h"
#include "pages/geocentric_page1.h"
#include "pages/geocentric_page2.h"
#include "pages/heliocentric_page.h"
#include "platform/machine.h"
#include "platform/quiet_console.h"
#include "platform/shot.h"

namespace orr {
namespace {

constexpr std::string_view pageSeparator = "\f\n";

// Pages only draw: nothing is ever read from these.
class NoFiles : public FileSystem {
public:
    FileRead readFile(const std::filesystem::path&, std::size_t) override { return {FileFault::notFound, {}}; }
    FileFault replaceFile(const std::filesystem::path&, std::string_view) override { return FileFault::accessError; }
    bool exists(const std::filesystem::path&) override { return false; }
};

}  // namespace

std::string ephemerisTextPages(const Sky& sky) {
    const ObserverSettings& observer = sky.observer;
    QuietConsole console;
    NoFiles fileSystem;
    ErrorChannel errors;
    ProgramFiles files(fileSystem, ".", errors);
    Machine pc(console, files);
    BodyTable bodies;  // the pages' table of the sky; the heliocentric page names the Earth in it
    fillBodyTable(bodies, sky.bodies, CalculationScope::complete);
    defineKeyLabels(pc);  // the legend as the pages show it

    drawHeliocentricPage(pc, bodies, observer);
    std::string text = screenText(pc.state());
    text += pageSeparator;
    drawGeocentricPage1(pc, bodies, observer);
    text += screenText(pc.state());
    text += pageSeparator;
    drawGeocentricPage2(pc, bodies, observer);
    text += screenText(pc.state());
    return text;
}

}  // namespace orr
