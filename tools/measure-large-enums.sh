#!/usr/bin/env bash
# Measures FromPrimitive on enums of many variants in a user crate: the
# user crate's own compile (dependencies built beforehand), debug and
# --release, wall time and the compiler's peak memory (GNU time's maximum
# resident set size). The crate calls both methods it implements from a
# function of its own, so that they are compiled to machine code there, as
# in a crate that uses its enum. Figures only, no pass or fail.
#
#   tools/measure-large-enums.sh [VARIANTS...]      # default: 1000 4000 8000
#   DERIVE=ToPrimitive tools/measure-large-enums.sh # another derive
#   SHAPE=sparse tools/measure-large-enums.sh       # the enum's discriminants (below)
#   FORMS="derive hand" tools/measure-large-enums.sh
#   FORMS="derive derive@../main" ROUNDS=7 tools/measure-large-enums.sh
#   CARGO_PROFILE_RELEASE_OPT_LEVEL=1 tools/...     # cargo's own overrides apply
#
# SHAPE is `dense` (implicit discriminants, no repr; the default), `sparse`
# (`repr(u32)`, 32-bit literals spread over the whole range, as
# `i * 2654435761 mod 2^32`, which are distinct) or `expr` (`repr(u32)`,
# each discriminant a constant expression, `BASE + 7 * i`).
#
# FORMS lists what implements the trait, each in a crate of its own, built
# in turn within every round so that the machine's load falls on all of
# them alike: `derive` (this checkout's derive), `derive@DIR` (the derive
# of the checkout in DIR, such as a copy of another revision) and `hand`
# (a hand-written `match` on the discriminants' values as literals, the
# other method converting through it as the derive's does; the crate
# derives `ZarnOps` on a one-field struct, so that the compiler loads the
# derive's library for it too) and `hand-const` (the same with constants
# `const D7: u64 = Large::V7 as u64;` as the patterns, as a hand-written
# match on discriminants that are not literals would be; for ToPrimitive,
# arms of casts `Large::V7 => Large::V7 as u64`), and `catch-all` (this
# checkout's derive on the same enum with a catch-all variant
# `#[zarn_traits(catch_all)] Other(u32)` last, `= 4294967295` beside
# written discriminants, which no sparse or expression value is) and
# `hand-catch-all` (that enum with the `match` a user writes for it: the
# unit variants' values as literals, the catch-all through `u32`'s own
# conversion in the `_` arm or in its own arm). With ROUNDS
# (default 1) rebuilds of each, the fastest and the median time and the
# median peak memory are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
command -v /usr/bin/time >/dev/null || tools/install-deps.sh time
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 4000 8000)
derive=${DERIVE:-FromPrimitive}
shape=${SHAPE:-dense}
rounds=${ROUNDS:-1}
read -r -a forms <<<"${FORMS:-derive}"
case $shape in dense | sparse | expr) ;; *)
    echo "SHAPE must be dense, sparse or expr" >&2
    exit 2
    ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The discriminant's value of variant $1, into $v (no subshell per variant).
value() {
    case $shape in
    dense) v=$1 ;;
    sparse) v=$((($1 * 2654435761) % 4294967296)) ;;
    expr) v=$((1000 + 7 * $1)) ;;
    esac
}

# The enum, and for the hand-written form its impl, into $1.
generate() {
    local n=$1 form=$2 out=$3 i v
    {
        [ "$shape" = expr ] && echo "pub const BASE: u32 = 1000;"
        if [ "${form%-const}" = hand ] || [ "$form" = hand-catch-all ]; then
            echo "#[derive(zarn_derive::ZarnOps)]"
            echo "pub struct Loaded(pub u8);"
        else
            echo "#[derive(zarn_derive::$derive)]"
        fi
        [ "$shape" = dense ] || echo "#[repr(u32)]"
        echo "pub enum Large {"
        for ((i = 0; i < n; i++)); do
            case $shape in
            dense) echo "    V$i," ;;
            sparse) value "$i" && echo "    V$i = $v," ;;
            expr) echo "    V$i = BASE + 7 * $i," ;;
            esac
        done
        if [ "$form" = catch-all ] || [ "$form" = hand-catch-all ]; then
            [ "$form" = catch-all ] && echo "    #[zarn_traits(catch_all)]"
            if [ "$shape" = dense ]; then echo "    Other(u32),"; else echo "    Other(u32) = 4294967295,"; fi
        fi
        echo "}"
        # A caller in the crate, as the enum's own crate has, so that the
        # methods are compiled to machine code here and not only to MIR.
        if [ "$derive" = FromPrimitive ]; then
            echo "pub fn convert(n: i64, u: u64) -> (Option<Large>, Option<Large>) {"
            echo "    use zarn_traits::FromPrimitive;"
            echo "    (Large::from_i64(n), Large::from_u64(u))"
        else
            echo "pub fn convert(v: &Large) -> (Option<i64>, Option<u64>) {"
            echo "    use zarn_traits::ToPrimitive;"
            echo "    (v.to_i64(), v.to_u64())"
        fi
        echo "}"
        local p=i64
        [ "$shape" = dense ] || p=u64
        if [ "$form" = hand-catch-all ]; then
            local other=u64
            [ $p = i64 ] || other=i64
            if [ "$derive" = FromPrimitive ]; then
                echo "impl zarn_traits::FromPrimitive for Large {"
                echo "    #[inline]"
                echo "    fn from_$p(n: $p) -> Option<Self> {"
                echo "        Some(match n {"
                for ((i = 0; i < n; i++)); do value "$i" && echo "            $v => Large::V$i,"; done
                echo "            _ => return <u32 as zarn_traits::FromPrimitive>::from_$p(n).map(Large::Other),"
                echo "        })"
                echo "    }"
                echo "    #[inline]"
                echo "    fn from_$other(n: $other) -> Option<Self> {"
                echo "        match <$p as zarn_traits::FromPrimitive>::from_$other(n) {"
                echo "            Some(n) => Self::from_$p(n),"
                echo "            None => <u32 as zarn_traits::FromPrimitive>::from_$other(n).map(Large::Other),"
                echo "        }"
                echo "    }"
                echo "}"
            else
                echo "impl zarn_traits::ToPrimitive for Large {"
                echo "    #[inline]"
                echo "    fn to_$p(&self) -> Option<$p> {"
                echo "        match *self {"
                for ((i = 0; i < n; i++)); do value "$i" && echo "            Large::V$i => Some($v),"; done
                echo "            Large::Other(v) => <u32 as zarn_traits::ToPrimitive>::to_$p(&v),"
                echo "        }"
                echo "    }"
                echo "    #[inline]"
                echo "    fn to_$other(&self) -> Option<$other> {"
                echo "        match *self {"
                echo "            Large::Other(v) => <u32 as zarn_traits::ToPrimitive>::to_$other(&v),"
                echo "            _ => self.to_$p().and_then(|x| <$p as zarn_traits::ToPrimitive>::to_$other(&x)),"
                echo "        }"
                echo "    }"
                echo "}"
            fi
            return 0
        fi
        [ "${form%-const}" = hand ] || return 0
        [ "$shape" = dense ] || p=u64
        if [ "$derive" = FromPrimitive ]; then
            echo "impl zarn_traits::FromPrimitive for Large {"
            echo "    #[inline]"
            echo "    fn from_$p(n: $p) -> Option<Self> {"
            if [ "$form" = hand-const ]; then
                for ((i = 0; i < n; i++)); do echo "        const D$i: $p = Large::V$i as $p;"; done
            fi
            echo "        match n {"
            for ((i = 0; i < n; i++)); do
                if [ "$form" = hand-const ]; then
                    echo "            D$i => Some(Large::V$i),"
                else
                    value "$i" && echo "            $v => Some(Large::V$i),"
                fi
            done
            echo "            _ => None,"
            echo "        }"
            echo "    }"
            local other=u64
            [ $p = i64 ] || other=i64
            echo "    #[inline]"
            echo "    fn from_$other(n: $other) -> Option<Self> {"
            echo "        <$p as zarn_traits::FromPrimitive>::from_$other(n).and_then(Self::from_$p)"
            echo "    }"
            echo "}"
        else
            echo "impl zarn_traits::ToPrimitive for Large {"
            echo "    #[inline]"
            echo "    fn to_$p(&self) -> Option<$p> {"
            echo "        Some(match *self {"
            for ((i = 0; i < n; i++)); do
                if [ "$form" = hand-const ]; then
                    echo "            Large::V$i => Large::V$i as $p,"
                else
                    value "$i" && echo "            Large::V$i => $v,"
                fi
            done
            echo "        })"
            echo "    }"
            local other=u64
            [ $p = i64 ] || other=i64
            echo "    #[inline]"
            echo "    fn to_$other(&self) -> Option<$other> {"
            echo "        self.to_$p().and_then(|x| <$p as zarn_traits::ToPrimitive>::to_$other(&x))"
            echo "    }"
            echo "}"
        fi
    } >"$out"
}

# One crate per form, each with its own target directory.
for k in "${!forms[@]}"; do
    form=${forms[$k]}
    path=$root
    case $form in
    derive | hand | hand-const | catch-all | hand-catch-all) ;;
    derive@*) path=$(cd "${form#derive@}" && pwd) ;;
    *)
        echo "unknown form: $form" >&2
        exit 2
        ;;
    esac
    mkdir -p "$work/c$k/src"
    cat >"$work/c$k/Cargo.toml" <<TOML
[package]
name = "large-enum"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
zarn-derive = { path = "$path" }
zarn_traits = { path = "$path/tests/zarn_traits" }

[workspace]
TOML
done

# The median of the numbers on stdin.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "$derive, SHAPE=$shape, $rounds round(s)"
printf '%-9s %-8s %-24s %9s %9s %9s\n' variants profile form fastest median "peak MB"
for n in "${sizes[@]}"; do
    for k in "${!forms[@]}"; do generate "$n" "${forms[$k]}" "$work/c$k/src/lib.rs"; done
    for profile in dev release; do
        flags=()
        [ "$profile" = release ] && flags=(--release)
        for k in "${!forms[@]}"; do
            cargo build --quiet "${flags[@]}" --manifest-path "$work/c$k/Cargo.toml" \
                --target-dir "$work/c$k/target"
            : >"$work/c$k/figures"
        done
        for ((r = 0; r < rounds; r++)); do
            for k in "${!forms[@]}"; do
                touch "$work/c$k/src/lib.rs"
                /usr/bin/time -v -o "$work/time" cargo build --quiet "${flags[@]}" \
                    --manifest-path "$work/c$k/Cargo.toml" --target-dir "$work/c$k/target"
                secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time" |
                    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; printf "%.2f", s }')
                kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
                echo "$secs $kb" >>"$work/c$k/figures"
            done
        done
        for k in "${!forms[@]}"; do
            f=$work/c$k/figures
            fastest=$(cut -d' ' -f1 "$f" | sort -g | head -1)
            med=$(cut -d' ' -f1 "$f" | median)
            mb=$(($(cut -d' ' -f2 "$f" | median | cut -d. -f1) / 1024))
            printf '%-9s %-8s %-24s %9.2f %9.2f %9d\n' "$n" "$profile" "${forms[$k]}" \
                "$fastest" "$med" "$mb"
        done
    done
done
