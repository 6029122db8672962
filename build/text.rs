//! The small string helpers: byte loops over ASCII text instead of `str`'s
//! generic searchers, whose instances would be compiled with the script,
//! and a command written as a shell would take it.

pub fn contains(list: &[String], item: &str) -> bool {
    for x in list {
        if x == item {
            return true;
        }
    }
    false
}

pub fn contains_str(list: &[&str], item: &str) -> bool {
    for x in list {
        if *x == item {
            return true;
        }
    }
    false
}

// Text is searched with the plain loops below rather than with `str`'s
// searchers and `char` iterators, whose generic code would be compiled
// with the script. The text searched for is ASCII, so every position
// found is a char boundary.

/// Where `needle` first occurs in `text`.
pub fn find(text: &str, needle: &str) -> Option<usize> {
    let (t, n) = (text.as_bytes(), needle.as_bytes());
    let mut i = 0;
    while i + n.len() <= t.len() {
        let mut j = 0;
        while j < n.len() && t[i + j] == n[j] {
            j += 1;
        }
        if j == n.len() {
            return Some(i);
        }
        i += 1;
    }
    None
}

pub fn has(text: &str, needle: &str) -> bool {
    find(text, needle).is_some()
}

/// Where the byte last occurs in `text`.
pub fn rfind(text: &str, byte: u8) -> Option<usize> {
    let t = text.as_bytes();
    let mut i = t.len();
    while i > 0 {
        i -= 1;
        if t[i] == byte {
            return Some(i);
        }
    }
    None
}

/// The text before the first `byte` and the text after it (empty when
/// there is none).
pub fn cut(text: &str, byte: u8) -> (&str, &str) {
    let t = text.as_bytes();
    for i in 0..t.len() {
        if t[i] == byte {
            return (&text[..i], &text[i + 1..]);
        }
    }
    (text, "")
}

/// `text` without ASCII whitespace at its end.
pub fn trim_end(text: &str) -> &str {
    let t = text.as_bytes();
    let mut end = t.len();
    while end > 0 && t[end - 1].is_ascii_whitespace() {
        end -= 1;
    }
    &text[..end]
}

/// `text` without ASCII whitespace around it.
pub fn trim(text: &str) -> &str {
    let t = trim_end(text);
    let b = t.as_bytes();
    let mut start = 0;
    while start < b.len() && b[start].is_ascii_whitespace() {
        start += 1;
    }
    &t[start..]
}

/// A decimal number of at most nine digits.
pub fn number(text: &str) -> Option<usize> {
    let t = text.as_bytes();
    if t.is_empty() || t.len() > 9 {
        return None;
    }
    let mut n = 0;
    for i in 0..t.len() {
        if !t[i].is_ascii_digit() {
            return None;
        }
        n = n * 10 + (t[i] - b'0') as usize;
    }
    Some(n)
}

pub fn underscored(target: &str) -> String {
    let mut s = String::new();
    let mut rest = target;
    loop {
        let (part, after) = cut(rest, b'-');
        s.push_str(part);
        if part.len() == rest.len() {
            return s;
        }
        s.push('_');
        rest = after;
    }
}

/// Words split at ASCII whitespace, as `cc` splits flag variables.
pub fn words(text: &str, into: &mut Vec<String>) {
    let t = text.as_bytes();
    let mut start = 0;
    for i in 0..=t.len() {
        if i == t.len() || t[i].is_ascii_whitespace() {
            if i > start {
                into.push(text[start..i].to_owned());
            }
            start = i + 1;
        }
    }
}

pub fn run_line(args: &[String]) -> String {
    let mut line = String::new();
    for a in args {
        if !line.is_empty() {
            line.push(' ');
        }
        let mut plain = !a.is_empty();
        for b in a.bytes() {
            plain &= b.is_ascii_alphanumeric()
                || matches!(
                    b,
                    b'-' | b'_' | b'=' | b'+' | b'.' | b'/' | b',' | b':' | b'@'
                )
                || matches!(b, b'%' | b'^');
        }
        if plain {
            line.push_str(a);
            continue;
        }
        line.push('\'');
        let mut rest = a.as_str();
        loop {
            let (part, after) = cut(rest, b'\'');
            line.push_str(part);
            if part.len() == rest.len() {
                break;
            }
            line.push_str("'\\''");
            rest = after;
        }
        line.push('\'');
    }
    line
}
