#!/usr/bin/env bash
# Builds the crate with the oldest compiler it claims to support (the
# rust-version in Cargo.toml): Debian's packaged rustc and cargo, with the
# dependencies resolved as the current cargo resolves them. On Unix the
# crate has no build dependency, so nothing needs pinning; `cc`, the build
# dependency on Windows, is in the lock file but never built here.
set -euo pipefail
cd "$(dirname "$0")/.."
want=$(sed -n -E 's/^rust-version = "([0-9.]+)"/\1/p' Cargo.toml)

if [ ! -x /usr/bin/rustc ] || [ ! -x /usr/bin/cargo ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq rustc cargo >/dev/null
fi
have=$(/usr/bin/rustc --version | cut -d' ' -f2)
case "$have" in
    "$want"|"$want".*) ;;
    *) echo "the packaged rustc is $have, not $want" >&2; exit 1 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r Cargo.toml build.rs src "$work/"
cd "$work"
# The old cargo cannot read the current lock file format or registry
# protocol: resolve and vendor with the current cargo, build offline.
sed -i '/^\[dev-dependencies\]/,$d' Cargo.toml
cargo generate-lockfile --quiet
cargo vendor --quiet vendor >/dev/null
rm Cargo.lock
mkdir -p .cargo
printf '[source.crates-io]\nreplace-with = "vendored"\n[source.vendored]\ndirectory = "vendor"\n' > .cargo/config
RUSTC=/usr/bin/rustc RUSTFLAGS="-D warnings" /usr/bin/cargo build --offline --quiet
echo "builds with rustc $have"
