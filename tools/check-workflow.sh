#!/usr/bin/env bash
# Checks the CI workflow (.github/workflows/) with actionlint, which the Go
# toolchain installs at the pinned version into build/tools/ where it is
# missing (`go install`, through the Go module proxy), and the scripts of
# its steps with shellcheck, which actionlint runs. The workflow runs on the
# public repository only; this is what checks it before it gets there.
set -euo pipefail
cd "$(dirname "$0")/.."
version=1.7.12
bin=$PWD/build/tools
if [ "$("$bin/actionlint" -version 2>/dev/null | head -n 1)" != "v$version" ]; then
    command -v go >/dev/null 2>&1 || tools/install-deps.sh golang-go
    echo "installing actionlint $version" >&2
    GOBIN=$bin go install "github.com/rhysd/actionlint/cmd/actionlint@v$version"
fi
command -v shellcheck >/dev/null 2>&1 || tools/install-deps.sh shellcheck
"$bin/actionlint" .github/workflows/*.yml
echo "workflow: actionlint finds nothing"
