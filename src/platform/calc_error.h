#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A computation that cannot give a number: division by zero, an argument outside a function's
// domain, or a result too large for the field it is stored in. Thrown by the checked helpers and
// caught at the boundary of an event handler (or by a command that goes on with its next step).
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
