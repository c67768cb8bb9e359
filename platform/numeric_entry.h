// Numeric entry where a number is expected alone: a line typed at the cursor,
// refused with "Redo from start" and read again until it is one number.
#pragma once

namespace orr {

class Machine;

// Reads a line at the cursor; a blank or empty line gives 0. Text that is not
// one number alone shows "Redo from start" on the row below (from the entry's
// column, or further left where the row would end first), blanks what was
// typed and reads again at the same place.
double enterNumber(Machine& pc);

}  // namespace orr
