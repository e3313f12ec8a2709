# Reading 32-bit Windows libraries with mingw-w64's objdump; sourced by the check scripts.

fail() { echo "$*" >&2; exit 1; }

# The headers of a PE32 i386 file as objdump prints them; fails for any other file.
pe_headers() {
  local headers
  headers=$(i686-w64-mingw32-objdump -p "$1")
  grep -q 'file format pei-i386' <<<"$headers" || fail "$1: not PE32 i386"
  printf '%s\n' "$headers"
}

# The exported ordinals that have an address, one a line, from headers.
pe_exported_ordinals() {
  sed -n '/^Export Address Table -- Ordinal Base/,/^$/p' <<<"$1" \
    | sed -n 's/.*+base\[ *\([0-9]*\)\] *[0-9a-f]* Export RVA.*/\1/p'
}

# The exported names, one a line, from headers.
pe_exported_names() {
  sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$1" \
    | sed -n 's/^[[:space:]]*\[ *[0-9]*\] \(.*\)$/\1/p'
}

# What headers import from one library (FSSound.dll), one "<ordinal> <name>" a line; the name is
# "<none>" for an import by ordinal alone.
pe_imports() {
  sed -n "/DLL Name: $2\$/,/^\$/p" <<<"$1" \
    | sed -n 's/^[[:space:]]*[0-9a-f]\{8\}[[:space:]]\+\([0-9]\+\)[[:space:]]\+\(.*\)$/\1 \2/p'
}
