#!/usr/bin/env bash
# The full differential run: vendors the corpus (fetch-corpus.sh, pinned by
# corpus.lock) and compares the core's parser with syn on every struct, enum
# and union in it. Extra arguments go to zarn-oracle (see README.md).
#
#   tools/oracle/run.sh [--examples DIR] [--write-slice FILE] ...
#
# The corpus lives in $ZARN_ORACLE_CORPUS (default /tmp/zarn-oracle-corpus).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=${ZARN_ORACLE_CORPUS:-/tmp/zarn-oracle-corpus}
"$here/fetch-corpus.sh" "$dir"
cargo run --quiet --release --manifest-path "$here/Cargo.toml" -- --corpus "$dir/vendor" "$@"
