// The screens on the user's clock: the header box and the views' date line
// show the clock's date and hour, a row of the box names the clock, the
// rising and setting columns are its times, and the date entry takes its hour.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "golden_screen.h"

namespace orr::test {
namespace {

std::string row(const nlohmann::json& shot, int number) {
    return shot["text"][static_cast<std::size_t>(number - 1)].get<std::string>();
}

// The ephemeris command's Sun for the same start, as JSON.
nlohmann::json sunOf(const std::string& options) {
    const std::string command = quoted(ORRAMUND_BINARY) + " ephemeris " + options;
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        ::pclose(pipe);
    }
    return nlohmann::json::parse(text, nullptr, false)["sun"];
}

// Kolkata's clock at 0 E: 03:00 on the 20th there is 21:30 UT, local mean
// time, on the 19th.
const std::string kolkata = "--tz Asia/Kolkata --lon 0 --date 2024-3-20 --hour 3";

TEST(ClockScreens, HeaderRowsDataPagesAndViewsShowTheClock) {
    ProgramRun run;
    run.config("4\r\n");
    ASSERT_EQ(run.run("{SHOT menu}{F4}{F4}{SHOT g2}{F5}{SHOT solar}{F7}{SHOT jupiter}", kolkata), 0) << run.stderrText();
    for (const char* page : {"menu", "g2"}) {
        const nlohmann::json shot = run.shot(page);
        ASSERT_TRUE(shot.is_object()) << page;
        EXPECT_NE(row(shot, 5).find("2024 *  3 * 20 *  3:00"), std::string::npos) << page << ": " << row(shot, 5);
        EXPECT_NE(row(shot, 2).find("CIVIL TIME: ASIA/KOLKATA, UTC+05:30"), std::string::npos) << page;
        EXPECT_EQ(shot["bg"][1].get<std::string>().substr(2, 74), std::string(74, '1')) << page;  // inside the blue box
    }
    for (const char* view : {"solar", "jupiter"})
        EXPECT_EQ(row(run.shot(view), 1).substr(61, 16), "2024  3 20  3.00") << view;
    // The Sun's row of page 2: rising, transit and setting as the command's Civil twins have them.
    const nlohmann::json sun = sunOf(kolkata);
    const std::string sunRow = row(run.shot("g2"), 11);
    for (const char* field : {"riseTimeCivil", "transitTimeCivil", "setTimeCivil"}) {
        const std::string hhmm = sun[field].get<std::string>().substr(11, 5);
        EXPECT_NE(sunRow.find(hhmm), std::string::npos) << field << " " << hhmm << " in " << sunRow;
    }
}

TEST(ClockScreens, DateEntryTakesTheClocksHourAndAsksAgainForOneItSkips) {
    ProgramRun run;
    run.config("4\r\n");
    ASSERT_EQ(run.run("{F2}2024{ENTER}3{ENTER}31{ENTER}2.5{ENTER}52.5{ENTER}13.4{ENTER}E{ENTER}{SHOT gap}"
                      "4{ENTER}{SHOT menu}",
                      "--tz Europe/Berlin"),
              0)
        << run.stderrText();
    EXPECT_NE(row(run.shot("gap"), 22).find("does not exist in Europe/Berlin"), std::string::npos)
        << row(run.shot("gap"), 22);
    const nlohmann::json menu = run.shot("menu");
    EXPECT_NE(row(menu, 5).find("2024 *  3 * 31 *  4:00"), std::string::npos) << row(menu, 5);
    EXPECT_NE(row(menu, 2).find("CIVIL TIME: EUROPE/BERLIN, UTC+02:00"), std::string::npos) << row(menu, 2);
}

TEST(ClockScreens, DateEntryNamesTheOffsetOfTheMomentEntered) {
    // From a winter moment to a summer one: once the entry is done the box's
    // clock row gives the summer offset beside the summer date.
    ProgramRun run;
    run.config("4\r\n");
    ASSERT_EQ(run.run("{F2}2024{ENTER}7{ENTER}1{ENTER}12{ENTER}52.5{ENTER}13.4{ENTER}E{ENTER}{SHOT entered}",
                      "--tz Europe/Berlin --date 2024-1-10 --hour 12"),
              0)
        << run.stderrText();
    const nlohmann::json entered = run.shot("entered");
    EXPECT_NE(row(entered, 5).find("2024 *  7 *  1 * 12:00"), std::string::npos) << row(entered, 5);
    EXPECT_NE(row(entered, 2).find("CIVIL TIME: EUROPE/BERLIN, UTC+02:00"), std::string::npos) << row(entered, 2);
}

TEST(ClockScreens, UniversalTimeIsNamedAsSuch) {
    ProgramRun run;
    run.config("4\r\n");
    ASSERT_EQ(run.run("{SHOT menu}", "--utc --lon 90 --date 2024-6-1 --hour 12"), 0) << run.stderrText();
    EXPECT_NE(row(run.shot("menu"), 2).find("UNIVERSAL TIME (UTC)"), std::string::npos);
    EXPECT_NE(row(run.shot("menu"), 5).find("2024 *  6 *  1 * 12:00"), std::string::npos) << row(run.shot("menu"), 5);
}

}  // namespace
}  // namespace orr::test
