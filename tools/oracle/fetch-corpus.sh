#!/usr/bin/env bash
# Vendors the oracle's corpus: the root crates of crates.txt and everything
# they depend on, through cargo itself (a throwaway package that depends on
# each root, default features off, then `cargo vendor`). Nothing is built.
#
#   tools/oracle/fetch-corpus.sh [DIR]            vendor into DIR/vendor
#   tools/oracle/fetch-corpus.sh --resolve [DIR]  resolve anew and rewrite corpus.lock
#
# DIR defaults to $ZARN_ORACLE_CORPUS or /tmp/zarn-oracle-corpus; keep it
# outside the repository. The first run resolves the roots afresh and keeps
# the resolution in corpus.lock (not committed), so later runs read the same
# sources. Before anything is downloaded the resolution
# is checked: a crate whose name marks it as about numbers (the rule of
# numeric-words.txt, which corpus.rs applies too) or a derive crate other
# than the few below stops the fetch, and the root crates that pull it in
# are named.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

resolve=0
if [ "${1:-}" = "--resolve" ]; then
    resolve=1
    shift
fi
dir=${1:-${ZARN_ORACLE_CORPUS:-/tmp/zarn-oracle-corpus}}
case "$dir" in
"$here"/* | "$here") echo "keep the corpus outside the repository: $dir" >&2; exit 1 ;;
esac
fetch="$dir/fetch"
mkdir -p "$fetch/src"
: >"$fetch/src/lib.rs"

{
    printf '[package]\nname = "zarn-oracle-corpus"\nversion = "0.0.0"\nedition = "2021"\npublish = false\n\n'
    printf '[workspace]\n\n[dependencies]\n'
    n=0
    while read -r name req; do
        case "$name" in '' | '#'*) continue ;; esac
        n=$((n + 1))
        printf 'c%03d = { package = "%s", version = "%s", default-features = false }\n' "$n" "$name" "$req"
    done <"$here/crates.txt"
} >"$fetch/Cargo.toml"

if [ $resolve -eq 1 ] || [ ! -f "$here/corpus.lock" ]; then
    rm -f "$fetch/Cargo.lock"
    cargo generate-lockfile --quiet --manifest-path "$fetch/Cargo.toml"
else
    cp "$here/corpus.lock" "$fetch/Cargo.lock"
fi

# Refuse the resolution if it holds a crate that must never be fetched.
python3 - "$fetch/Cargo.lock" "$fetch/Cargo.toml" "$here/numeric-words.txt" <<'PY'
import re, sys, tomllib
lock = tomllib.load(open(sys.argv[1], "rb"))
manifest = tomllib.load(open(sys.argv[2], "rb"))
WORDS = {w.strip() for w in open(sys.argv[3]) if w.strip() and not w.startswith("#")}
# Derives that have nothing to do with numbers.
DERIVE_OK = {
    "serde_derive", "zerocopy-derive", "bytemuck_derive", "yoke-derive", "zerofrom-derive",
    "zerovec-derive", "clap_derive", "pest_derive", "derive_arbitrary", "logos-derive",
    "askama_derive", "enumset_derive", "argh_derive", "snafu-derive",
}
def forbidden(name):
    n = name.lower()
    about_numbers = re.search(r"(?<!e)num", n) or any(w in WORDS for w in re.split(r"[-_]", n))
    return bool(about_numbers) or ("derive" in n and n not in DERIVE_OK)
pkgs = {}
for p in lock["package"]:
    pkgs[(p["name"], p["version"])] = p
by_name = {}
for p in lock["package"]:
    by_name.setdefault(p["name"], []).append(p)
def resolve_dep(d):
    parts = d.split(" ")
    cands = by_name[parts[0]]
    if len(parts) > 1:
        cands = [c for c in cands if c["version"] == parts[1]]
    return cands[0]
root = by_name["zarn-oracle-corpus"][0]
bad = sorted({p["name"] for p in lock["package"] if forbidden(p["name"])})
if not bad:
    print(f"resolution: {len(lock['package']) - 1} crates, none forbidden")
    sys.exit(0)
aliases = {v["package"]: k for k, v in manifest["dependencies"].items()}
culprits = set()
for d in root.get("dependencies", []):
    start = resolve_dep(d)
    seen, todo = set(), [start]
    while todo:
        p = todo.pop()
        key = (p["name"], p["version"])
        if key in seen:
            continue
        seen.add(key)
        if forbidden(p["name"]):
            culprits.add(f"{start['name']} {start['version']} -> {p['name']}")
        todo.extend(resolve_dep(x) for x in p.get("dependencies", []))
print("refusing to fetch: " + ", ".join(bad), file=sys.stderr)
for c in sorted(culprits):
    print("  pulled in by " + c, file=sys.stderr)
sys.exit(1)
PY

if [ $resolve -eq 1 ] || [ ! -f "$here/corpus.lock" ]; then
    cp "$fetch/Cargo.lock" "$here/corpus.lock"
fi
cargo vendor --quiet --locked --versioned-dirs --manifest-path "$fetch/Cargo.toml" "$dir/vendor" >/dev/null
echo "corpus: $(ls "$dir/vendor" | wc -l) crates in $dir/vendor"
