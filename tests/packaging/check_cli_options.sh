#!/usr/bin/env bash
# The manual page and the bash completion know exactly the options `quenlock-cli --help` lists,
# and the manual names each of them, so none can drift when an option is added or dropped; the
# completion also completes.
set -euo pipefail
cli=$1 manpage=$2 completion=$3 manual=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
options_in() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }

help_options=$("$cli" --help | options_in)
[ -n "$help_options" ] || fail "quenlock-cli --help lists no options"

# Each option has its own entry: the line after .TP names it first.
man_options=$(sed 's/\\-/-/g' "$manpage" | awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' |
  grep -oE -- '^\.[A-Z]+ --[a-z][a-z-]*' | options_in)
completion_options=$(sed -n "/local options='/,/'$/p" "$completion" | options_in)

diff <(echo "$help_options") <(echo "$man_options") >&2 ||
  fail "the manual page's options (>) differ from quenlock-cli --help (<)"
diff <(echo "$help_options") <(echo "$completion_options") >&2 ||
  fail "the bash completion's options (>) differ from quenlock-cli --help (<)"

missing=$(comm -23 <(echo "$help_options") <(options_in <"$manual"))
[ -z "$missing" ] || fail "the manual does not name these options: $missing"

complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quenlock_cli
           printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@"
}
[ "$(complete_words quenlock-cli --lim)" = "--limits" ] || fail "--lim does not complete to --limits"
[ "$(complete_words quenlock-cli --format '' | sort | tr '\n' ' ')" = "csv json report summary " ] ||
  fail "--format does not offer its four choices"
[ -z "$(complete_words quenlock-cli --mean-x '')" ] || fail "a number's value is offered options"
echo "manual page and completion: $(wc -l <<<"$help_options") options, as --help lists them"
