// A command-line option kept as text, for the caller to check against its
// own rules; given twice, the last value counts. The clock options and the
// commands above them all declare their options this way.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace orr {

inline void textOption(CLI::App& command, const std::string& name, std::optional<std::string>& field,
                       const std::string& what, const std::string& typeName) {
    command.add_option_function<std::string>(name, [&field](const std::string& value) { field = value; }, what)
        ->type_name(typeName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

}  // namespace orr
