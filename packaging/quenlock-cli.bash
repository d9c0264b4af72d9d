# Bash completion for quenlock-cli: its options, the fixed choices of --analysis, --tail,
# --variable, --limits, --format and --on-clash, and file names where an option reads or writes a file.

_quenlock_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD - 1]}
  local options='--analysis --mean-x --sd-x --mean-y --sd-y --t --r --n --case-x --case-y
    --mean --sd --case --tail --limits --notes --summary --exact --format --cases --jobs
    --sample --variable --rounding --list-samples --save-sample --delete-sample
    --import-samples --on-clash --export-samples --samples-db
    --source --label-x --label-y --help --version --cite'
  COMPREPLY=()
  case $prev in
    --limits) mapfile -t COMPREPLY < <(compgen -W 'two-sided lower upper' -- "$cur"); return ;;
    --format) mapfile -t COMPREPLY < <(compgen -W 'report csv json summary' -- "$cur"); return ;;
    --analysis)
      mapfile -t COMPREPLY < <(compgen -W 'score difference standardized-difference regression' \
        -- "$cur")
      return
      ;;
    --tail) mapfile -t COMPREPLY < <(compgen -W 'lower upper' -- "$cur"); return ;;
    --variable) mapfile -t COMPREPLY < <(compgen -W 'x y' -- "$cur"); return ;;
    --on-clash) mapfile -t COMPREPLY < <(compgen -W 'skip replace rename' -- "$cur"); return ;;
    --cases | --import-samples | --export-samples | --samples-db)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
    # A value the user types: nothing sensible to offer.
    --mean-x | --sd-x | --mean-y | --sd-y | --t | --r | --n | --case-x | --case-y | --mean | \
      --sd | --case | --notes | \
      --jobs | --sample | --save-sample | --delete-sample | --source | --label-x | --label-y)
      return
      ;;
  esac
  [[ $cur == -* || -z $cur ]] && mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _quenlock_cli quenlock-cli
