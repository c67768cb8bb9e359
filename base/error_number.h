// The classic error numbers, one list for every layer: the platform raises
// them, the engine reports them, the shell shows them. Depends on nothing.
#pragma once

namespace orr {

namespace errnum {
// Unscoped on purpose: a number converts to the int that error handlers,
// messages and dumps carry, and a handler still receives numbers it does
// not know (it shows them as they are).
enum ErrorNumber : int {
    illegalFunctionCall = 5,  // also an inverse sine or cosine given |x| > 1
    overflow = 6,
    divisionByZero = 11,
    fileNotFound = 53,
    diskFull = 61,
    inputPastEnd = 62,
    permissionDenied = 70,
    pathFileAccess = 75,
};
}  // namespace errnum

using errnum::ErrorNumber;

}  // namespace orr
