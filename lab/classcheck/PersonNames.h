#pragma once

#include <string>
#include <string_view>

namespace orvenna {

// The key two spellings of a name match on, so that the name a teacher typed into the class's
// list finds the file a student handed in, typed on another computer: "Иванов Пётр" finds
// "ИВАНОВ ПЁТР.orv", and a name in composed letters (NFC) finds the same name in letters and
// combining marks (NFD), as some systems store file names.
//
// The key is the Unicode canonical caseless form, NFD(case fold(NFD(name))): canonical
// decomposition with the combining marks in canonical order, and full case folding (ß is "ss",
// final ς is σ). One step more for Russian, whose writers put ё and е for each other: the
// diaeresis over Cyrillic е is dropped, so ё and Ё match е and Е; й keeps its breve, so й and
// и stay apart. Bytes that are no valid UTF-8 are kept as they are.
std::string FoldedName(std::string_view utf8);

} // namespace orvenna
