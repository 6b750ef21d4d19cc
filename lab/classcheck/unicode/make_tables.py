#!/usr/bin/env python3
"""Writes UnicodeTables.cpp beside this script: the canonical decompositions, the full case
folding and the canonical combining classes that names are compared with
(lab/classcheck/PersonNames.h), taken from the Unicode Character Database that Python's own
unicodedata module and str.casefold carry. The tables and their encoding are described in
UnicodeTables.h; run this script again to move to another Unicode version:

    /usr/bin/python3 lab/classcheck/unicode/make_tables.py

The output is the same bytes for the same Unicode version.
"""

import os
import sys
import unicodedata

CODE_POINT_BITS = 21
LAST_CODE_POINT = 0x10FFFF
HANGUL_FIRST, HANGUL_LAST = 0xAC00, 0xD7A3  # decomposed by arithmetic, not by table
SURROGATES = range(0xD800, 0xE000)

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "UnicodeTables.cpp")


def code_points():
    return (cp for cp in range(LAST_CODE_POINT + 1) if cp not in SURROGATES)


def canonical_decompositions():
    """(code point, [one or two code points]) for every canonical decomposition, one level."""
    table = []
    for cp in code_points():
        mapping = unicodedata.decomposition(chr(cp))
        if not mapping or mapping.startswith("<") or HANGUL_FIRST <= cp <= HANGUL_LAST:
            continue
        parts = [int(part, 16) for part in mapping.split()]
        assert 1 <= len(parts) <= 2, (hex(cp), parts)
        table.append((cp, parts))
    return table


def case_foldings():
    """(code point, [folded code points]) wherever full case folding changes the code point."""
    table = []
    for cp in code_points():
        folded = chr(cp).casefold()
        if folded != chr(cp):
            table.append((cp, [ord(c) for c in folded]))
    return table


def consecutive_runs(keys):
    """[first, length] of each run of consecutive keys."""
    runs = []
    for key in keys:
        if runs and runs[-1][0] + runs[-1][1] == key:
            runs[-1][1] += 1
        else:
            runs.append([key, 1])
    return runs


def folding_runs(single):
    """[first, count, stride, delta]: count code points from first, stride apart, each folded by
    adding delta. Runs take the largest stride-1 or stride-2 stretches greedily."""
    runs = []
    for cp, delta in single:
        if runs:
            first, count, stride, run_delta = runs[-1]
            if run_delta == delta and count < 128:
                if count == 1 and cp - first in (1, 2):
                    runs[-1] = [first, 2, cp - first, delta]
                    continue
                if count > 1 and cp == first + count * stride:
                    runs[-1][1] += 1
                    continue
        runs.append([cp, 1, 1, delta])
    return runs


def words(values, per_line, width):
    """The values as C++ literals, per_line to a line, indented by four spaces."""
    lines = []
    for start in range(0, len(values), per_line):
        chunk = values[start:start + per_line]
        lines.append("    " + " ".join(f"{v:#0{width}x}," for v in chunk))
    return "\n".join(lines)


def signed(values, per_line):
    lines = []
    for start in range(0, len(values), per_line):
        lines.append("    " + " ".join(f"{v}," for v in values[start:start + per_line]))
    return "\n".join(lines)


def main():
    decompositions = canonical_decompositions()
    marks = sorted({parts[1] for _, parts in decompositions if len(parts) == 2})
    assert len(marks) < 127
    mark_index = {mark: i + 1 for i, mark in enumerate(marks)}
    decomposition_runs = consecutive_runs([cp for cp, _ in decompositions])
    run_words, run_starts, start = [], [], 0
    for first, length in decomposition_runs:
        assert length <= 1 << (32 - CODE_POINT_BITS)
        run_words.append(first | (length - 1) << CODE_POINT_BITS)
        run_starts.append(start)
        start += length
    assert start < 1 << 16
    decomposition_words = [
        parts[0] | (mark_index[parts[1]] if len(parts) == 2 else 0) << CODE_POINT_BITS
        for _, parts in decompositions
    ]

    foldings = case_foldings()
    single = [(cp, to[0] - cp) for cp, to in foldings if len(to) == 1]
    full = [(cp, to) for cp, to in foldings if len(to) > 1]
    assert all(cp <= 0xFFFF and len(to) <= 3 and max(to) <= 0xFFFF for cp, to in full)
    runs = folding_runs(single)
    folding_words = [
        first | (count - 1) << CODE_POINT_BITS | (stride - 1) << 28
        for first, count, stride, _ in runs
    ]
    folding_deltas = [delta for *_, delta in runs]

    combining = [(cp, unicodedata.combining(chr(cp))) for cp in code_points()]
    combining_runs = []
    for cp, ccc in combining:
        if ccc == 0:
            continue
        if combining_runs and combining_runs[-1][2] == ccc and \
                combining_runs[-1][0] + combining_runs[-1][1] == cp:
            combining_runs[-1][1] += 1
        else:
            combining_runs.append([cp, 1, ccc])
    assert all(length <= 1 << (32 - CODE_POINT_BITS) for _, length, _ in combining_runs)
    combining_words = [first | (length - 1) << CODE_POINT_BITS for first, length, _ in combining_runs]
    combining_classes = [ccc for *_, ccc in combining_runs]

    full_lines = []
    for cp, to in full:
        padded = to + [0] * (3 - len(to))
        full_lines.append(f"    {{{cp:#06x}, {{{padded[0]:#06x}, {padded[1]:#06x}, {padded[2]:#06x}}}}},")

    text = f"""// Made by lab/classcheck/unicode/make_tables.py from the Unicode Character Database, version
// {unicodedata.unidata_version}: run the script again rather than edit this file. UnicodeTables.h describes the
// tables.

#include "lab/classcheck/unicode/UnicodeTables.h"

namespace orvenna {{
namespace {{

// clang-format off
constexpr std::uint32_t kDecompositionRuns[] = {{
{words(run_words, 8, 10)}
}};

constexpr std::uint16_t kDecompositionRunStarts[] = {{
{words(run_starts, 10, 6)}
}};

constexpr std::uint32_t kDecompositions[] = {{
{words(decomposition_words, 8, 10)}
}};

constexpr std::uint32_t kDecompositionMarks[] = {{
{words(marks, 10, 7)}
}};

constexpr std::uint32_t kFoldingRuns[] = {{
{words(folding_words, 8, 10)}
}};

constexpr std::int32_t kFoldingDeltas[] = {{
{signed(folding_deltas, 11)}
}};

constexpr FullFolding kFullFoldings[] = {{
{chr(10).join(full_lines)}
}};

constexpr std::uint32_t kCombiningRuns[] = {{
{words(combining_words, 8, 10)}
}};

constexpr std::uint8_t kCombiningClasses[] = {{
{signed(combining_classes, 18)}
}};

constexpr UnicodeTables kTables{{
    kDecompositionRuns, kDecompositionRunStarts, kDecompositions, kDecompositionMarks,
    kFoldingRuns, kFoldingDeltas, kFullFoldings,
    kCombiningRuns, kCombiningClasses,
    "{unicodedata.unidata_version}",
}};
// clang-format on

}} // namespace

const UnicodeTables& TheUnicodeTables() {{
    return kTables;
}}

}} // namespace orvenna
"""
    with open(OUTPUT, "w", encoding="ascii", newline="\n") as out:
        out.write(text)
    sizes = {
        "decomposition runs": len(run_words) * 6,
        "decompositions": len(decomposition_words) * 4,
        "decomposition marks": len(marks) * 4,
        "folding runs": len(runs) * 8,
        "full foldings": len(full) * 8,
        "combining runs": len(combining_runs) * 5,
    }
    for name, size in sizes.items():
        print(f"{name}: {size} bytes", file=sys.stderr)
    print(f"together: {sum(sizes.values())} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
