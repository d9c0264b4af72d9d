#!/usr/bin/env bash
# Renders docs/manual.md as one HTML page: cmark-gfm for the body (tables, and the manual's own
# inline HTML for sub- and superscripts), heading ids for the contents' links, a plain style.
#   render_manual.sh CMARK_GFM MANUAL.md OUTPUT.html
set -euo pipefail
cmark=$1 source=$2 output=$3
{
  cat <<'HEAD'
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Quenlock manual</title>
<style>
body { font-family: sans-serif; max-width: 52em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }
table { border-collapse: collapse; } th, td { border: 1px solid #bbb; padding: 0.25em 0.5em; vertical-align: top; }
pre { background: #f4f4f4; padding: 0.5em; overflow-x: auto; } img { max-width: 100%; border: 1px solid #ccc; }
</style>
</head>
<body>
HEAD
  # A heading's id is its text in lower case, spaces as hyphens, other punctuation dropped, as
  # the contents' links spell them.
  "$cmark" --unsafe --extension table "$source" |
    perl -pe 's{<h([1-6])>(.*?)</h\1>}{my ($l, $t) = ($1, $2); (my $id = lc $t) =~ s/<[^>]*>//g;
              $id =~ s/[^a-z0-9 -]//g; $id =~ s/ /-/g; "<h$l id=\"$id\">$t</h$l>"}e'
  printf '</body>\n</html>\n'
} >"$output.part"
mv "$output.part" "$output"
