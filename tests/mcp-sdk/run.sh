#!/bin/sh
# Runs client.mjs against the executable with the SDK pinned by package-lock.json, installed
# with "npm ci" into a folder of the build. Exits 77 (skipped) when node or npm is missing or
# the packages cannot be installed.
#   run.sh <folder of this script> <work folder> <kelvo executable>
set -u
source_dir=$1
work_dir=$2
kelvo=$3
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  echo "node or npm is not installed: skipped"
  exit 77
fi
mkdir -p "$work_dir"
if ! cmp -s "$source_dir/package-lock.json" "$work_dir/package-lock.json" || [ ! -d "$work_dir/node_modules" ]; then
  cp "$source_dir/package.json" "$source_dir/package-lock.json" "$work_dir/"
  if ! (cd "$work_dir" && npm ci --ignore-scripts --no-audit --no-fund >npm-ci.log 2>&1); then
    echo "npm ci could not install the MCP SDK (see $work_dir/npm-ci.log): skipped"
    rm -f "$work_dir/package-lock.json"
    exit 77
  fi
fi
cp "$source_dir/client.mjs" "$work_dir/"
cd "$work_dir" && exec node client.mjs "$kelvo"
