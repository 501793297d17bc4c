/*
 * Sizes the grid: each column's rows are packed 64 to a word, with nothing ruled out.
 */
#include "report/ruled_out.h"

namespace report {

// band_ is needed only when a column spans several words, so 100 rows give two words and a band.
RuledOut::RuledOut(std::size_t columns, std::size_t rows)
    : columns_(columns),
      rows_(rows),
      words_((rows + kBits - 1) / kBits),
      bits_(columns * words_),
      band_(words_ > 1 ? words_ : 0) {}

}  // namespace report
