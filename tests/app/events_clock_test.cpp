// The almanac on the user's clock: the span's days are the clock's, and
// every event is written on it too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/events_command.h"

namespace orr {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome events(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    StreamOutput output(out);
    const int status = runEventsCommand(words, output, err, ORRAMUND_BUILD_DATA_DIR);
    return {status, out.str(), err.str()};
}

TEST(EventsOnClock, TheSpanIsTheClocksDaysAndEachEventCarriesItsCivilTime) {
    // The full Moon of 2024 March 25 at 07:00 UT: inside that day in UT and
    // on Kiritimati's clock (+14), on the 24th of Pago Pago's (-11).
    const std::vector<std::string> day = {"--from", "2024-3-25", "--to", "2024-3-25", "--kinds", "phases", "--format", "csv"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = day;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Outcome utc = events(day), kiritimati = events(with({"--tz", "Pacific/Kiritimati"})),
                  pagoPago = events(with({"--tz", "Pacific/Pago_Pago"}));
    for (const Outcome* o : {&utc, &kiritimati, &pagoPago}) ASSERT_EQ(o->status, 0) << o->err;
    EXPECT_NE(utc.out.find("full"), std::string::npos) << utc.out;
    EXPECT_EQ(utc.out.find("civilTime"), std::string::npos);
    EXPECT_NE(kiritimati.out.find(",civilTime\n"), std::string::npos) << kiritimati.out;
    EXPECT_NE(kiritimati.out.find("full"), std::string::npos) << kiritimati.out;
    EXPECT_NE(kiritimati.out.find(",2024-03-25T21:"), std::string::npos) << kiritimati.out;
    EXPECT_EQ(pagoPago.out.find("full"), std::string::npos) << pagoPago.out;

    const Outcome jsonl = events({"--from", "2024-3-20", "--to", "2024-3-20", "--kinds", "seasons", "--format", "jsonl",
                                  "--place", "Berlin"});
    ASSERT_EQ(jsonl.status, 0) << jsonl.err;
    EXPECT_NE(jsonl.out.find("\"civilTime\":\"2024-03-20T04:06:"), std::string::npos) << jsonl.out;
    EXPECT_NE(jsonl.out.find("+01:00\""), std::string::npos) << jsonl.out;
}

TEST(EventsOnClock, BadClockOptionsAreRefusedWithNothingWritten) {
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--from", "2024-1-1", "--to", "2024-1-2", "--tz", "Nowhere/Land"},
          {"--from", "2024-1-1", "--to", "2024-1-2", "--utc", "--tz", "UTC"},
          {"--from", "2024-1-1", "--to", "2024-1-2", "--place", "Springfield"}}) {
        const Outcome o = events(bad);
        EXPECT_EQ(o.status, 2) << bad.back();
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

}  // namespace
}  // namespace orr
