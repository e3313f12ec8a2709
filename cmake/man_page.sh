#!/bin/sh
# man_page.sh HELP2MAN PROGRAM OUTPUT
# The program's man page from its --help and --version, compressed as Debian keeps them. The
# lines between the usage (with its indented continuation lines) and the options, which say what
# the program does, are the page's one-line name.
# help2man runs the program through a stand-in of the same name that writes the usage line as
# help2man looks for it ("Usage:"), so that it becomes the page's synopsis.
set -eu
help2man=$1
program=$2
output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stand_in=$work/$(basename "$program")
cat >"$stand_in" <<STAND_IN
#!/bin/sh
"$program" "\$@" | sed '1s/^usage:/Usage:/'
STAND_IN
chmod +x "$stand_in"
what=$("$program" --help | awk 'NR == 1 { next } !said && /^    / { next } /^  -/ { exit } { printf "%s%s", sep, $0; sep = " "; said = 1 }')
what=${what%.}
"$help2man" --no-info --section=1 --name="$what" "$stand_in" >"$work/page"
gzip -9n <"$work/page" >"$output"
