#pragma once
// A fault in authored content or in a value given on the command line: the message names
// the file and the place inside it. The engine never swallows it; the app reports it and
// exits with code 2.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
