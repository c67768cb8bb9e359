// The date line that every graphic view keeps at the top right of its screen.
#include "views/date_line.h"

#include "screenkit/number_template.h"

namespace orr {

void writeDateLine(Machine& pc, const ObserverSettings& observer) {
    constexpr int row = 1, column = 62;
    pc.printAt(row, column, formatTemplate("#### ## ## ##.##",
                                           {observer.year, observer.month, observer.day, observer.hour}));
}

void writeDateLine(Machine& pc, const ObserverSettings& observer,
                   const std::function<ObserverSettings(const ObserverSettings&)>& shownMoment) {
    writeDateLine(pc, shownMoment ? shownMoment(observer) : observer);
}

}  // namespace orr
