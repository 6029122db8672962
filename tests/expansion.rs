//! The derives' output as the compiler sees it: a fixture crate expanded with
//! `-Zunpretty=expanded` must match the committed expansion. This checks the
//! whole path, host layer included, on the real compiler. `ZARN_BLESS=1`
//! rewrites the expected file after an intended change. The fixture crate
//! derives nothing from std, so that a new toolchain's std derives cannot
//! change the expected file.

use std::path::Path;
use std::process::Command;

#[test]
fn fixture_expands_as_committed() {
    let root = Path::new(env!("CARGO_MANIFEST_DIR"));
    let fixture = root.join("tests/expand/fixture");
    let expected_path = root.join("tests/expand/fixture.expanded.rs");
    let target = root.join("target/expand-fixture");
    let output = Command::new(env!("CARGO"))
        .args(["rustc", "--quiet", "--lib", "--target-dir"])
        .arg(&target)
        .args(["--", "-Zunpretty=expanded"])
        .current_dir(&fixture)
        // The pretty printer is unstable; the compiler's own switch allows it.
        .env("RUSTC_BOOTSTRAP", "1")
        .output()
        .expect("cargo runs");
    assert!(
        output.status.success(),
        "expanding the fixture failed:\n{}",
        String::from_utf8_lossy(&output.stderr)
    );
    let actual = String::from_utf8(output.stdout).expect("the expansion is UTF-8");
    if std::env::var_os("ZARN_BLESS").map_or(false, |v| !v.is_empty()) {
        std::fs::write(&expected_path, &actual).expect("the expected file is writable");
        return;
    }
    let expected = std::fs::read_to_string(&expected_path).expect("the expected file exists");
    if actual != expected {
        let first = actual
            .lines()
            .zip(expected.lines())
            .position(|(a, e)| a != e)
            .unwrap_or_else(|| actual.lines().count().min(expected.lines().count()));
        panic!(
            "the expansion differs from {} at line {}:\n  actual:   {:?}\n  expected: {:?}",
            expected_path.display(),
            first + 1,
            actual.lines().nth(first).unwrap_or(""),
            expected.lines().nth(first).unwrap_or("")
        );
    }
}
