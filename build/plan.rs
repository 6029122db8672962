//! The plan of units: the sources that rebuild the core, the units of
//! src/sources.txt grouped for as many compilers as cargo allows, and the
//! compile command of each unit.

use std::fmt::Write as _;
use std::fs;

use super::compiler::Tool;
use super::fail;
use super::text::{cut, run_line, words};

/// The units of `list` (src/sources.txt: one a line, `#` comments) in at
/// most `jobs` groups of neighbouring units, of nearly equal count: the
/// list's units cost about the same, so two compilers get its two halves.
fn plan(list: &str, jobs: usize) -> Vec<Vec<String>> {
    let mut units: Vec<Vec<String>> = Vec::new();
    let mut rest = list;
    while !rest.is_empty() {
        let (line, after) = cut(rest, b'\n');
        rest = after;
        let mut unit = Vec::new();
        if !line.starts_with('#') {
            words(line, &mut unit);
        }
        if !unit.is_empty() {
            units.push(unit);
        }
    }
    let groups = jobs.clamp(1, units.len().max(1));
    let count = units.len();
    let mut plan: Vec<Vec<String>> = Vec::new();
    for (i, unit) in units.into_iter().enumerate() {
        // Unit i belongs to group floor(i * groups / count).
        if plan.len() <= i * groups / count {
            plan.push(Vec::new());
        }
        if let Some(group) = plan.last_mut() {
            group.extend(unit);
        }
    }
    plan
}

/// The directives that rebuild the core when a source changes: the
/// sources are listed, the headers are whatever src/ holds.
pub fn watch_sources(src: &str, directives: &mut String) {
    let dir = match fs::read_dir(src) {
        Ok(dir) => dir,
        Err(e) => fail(&format!("Cannot read {src}: {e}.")),
    };
    for entry in dir {
        let name = match entry {
            Ok(e) => e.file_name().to_string_lossy().into_owned(),
            Err(_) => continue,
        };
        // The project's own file names, in lower case.
        #[allow(clippy::case_sensitive_file_extension_comparisons)]
        let source = name.ends_with(".cpp") || name.ends_with(".hpp");
        if source {
            let _ = writeln!(directives, "cargo:rerun-if-changed=src/{name}");
        }
    }
    directives.push_str("cargo:rerun-if-changed=build.rs\n");
}

/// The compile command of each unit of the plan for `jobs` compilers,
/// and the objects they write. The commands are also written to
/// `OUT_DIR/commands.txt`, for a user reproducing a failure and for
/// bench/bench.py.
pub fn commands(
    cxx: &Tool,
    flags: &[String],
    src: &str,
    out: &str,
    jobs: usize,
) -> (Vec<Vec<String>>, Vec<String>) {
    let mut commands: Vec<Vec<String>> = Vec::new();
    let mut objects: Vec<String> = Vec::new();
    let mut listing = String::new();
    let units = plan(super::SOURCES, jobs);
    for i in 0..units.len() {
        // A unit of several sources compiles its last one with the
        // others included before it (`-include`), so that the headers
        // they share are parsed once. No file is generated for it: a
        // compiler cache sees the same inputs, named by the same paths,
        // in every target directory.
        let unit = &units[i];
        let object = format!("{out}/unit{i}.o");
        let mut args = cxx.words.clone();
        args.extend_from_slice(flags);
        args.push("-c".to_owned());
        args.push(format!("{src}/{}", unit[unit.len() - 1]));
        for s in &unit[..unit.len() - 1] {
            args.push("-include".to_owned());
            args.push(format!("{src}/{s}"));
        }
        args.push("-o".to_owned());
        args.push(object.clone());
        listing.push_str(&run_line(&args));
        listing.push('\n');
        commands.push(args);
        objects.push(object);
    }
    let _ = fs::write(format!("{out}/commands.txt"), listing);
    (commands, objects)
}

#[cfg(test)]
mod tests {
    use super::plan;

    #[test]
    fn neighbouring_units_in_groups_of_nearly_equal_count() {
        let list = "# the sources\na\nb c\n\n# more\nd\ne f\ng\n";
        let cases: &[(usize, &[&[&str]])] = &[
            (0, &[&["a", "b", "c", "d", "e", "f", "g"]]),
            (1, &[&["a", "b", "c", "d", "e", "f", "g"]]),
            (2, &[&["a", "b", "c", "d"], &["e", "f", "g"]]),
            (3, &[&["a", "b", "c"], &["d", "e", "f"], &["g"]]),
            (5, &[&["a"], &["b", "c"], &["d"], &["e", "f"], &["g"]]),
            (16, &[&["a"], &["b", "c"], &["d"], &["e", "f"], &["g"]]),
        ];
        for (jobs, expected) in cases {
            assert_eq!(plan(list, *jobs), *expected, "-j{jobs}");
        }
    }
}
