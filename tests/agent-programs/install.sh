#!/bin/sh
# Installs the outside agent programs pinned by package-lock.json ("claude" of
# @anthropic-ai/claude-code, "codex" of @openai/codex) into a folder of the build, with npm's
# cache there too, so nothing is installed globally or into the user's home. Exits 77 (skipped)
# when node or npm is missing or the packages cannot be installed.
#   install.sh <folder of this script> <work folder>
set -u
source_dir=$1
work_dir=$2
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  echo "node or npm is not installed: skipped"
  exit 77
fi
mkdir -p "$work_dir"
export npm_config_cache="$work_dir/npm-cache" npm_config_update_notifier=false
if ! cmp -s "$source_dir/package-lock.json" "$work_dir/package-lock.json" || [ ! -d "$work_dir/node_modules" ]; then
  cp "$source_dir/package.json" "$source_dir/package-lock.json" "$work_dir/"
  # The packages' own install scripts are not run; Claude Code's only links its native program,
  # which is done below by the same script on its own.
  if ! (cd "$work_dir" && npm ci --ignore-scripts --no-audit --no-fund >npm-ci.log 2>&1 &&
        node node_modules/@anthropic-ai/claude-code/install.cjs >>npm-ci.log 2>&1); then
    echo "npm ci could not install the agent programs (see $work_dir/npm-ci.log): skipped"
    rm -f "$work_dir/package-lock.json"
    exit 77
  fi
fi
for program in claude codex; do
  if ! "$work_dir/node_modules/.bin/$program" --version >/dev/null 2>&1; then
    echo "$program does not start on this computer (see $work_dir/npm-ci.log): skipped"
    exit 77
  fi
done
echo "agent programs installed in $work_dir/node_modules/.bin"
