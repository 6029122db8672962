// The command as a whole: options, input from a file or standard input,
// failures reported as the compiler reports them, exit statuses; and the
// pieces of those reports (positions, identifier checks, multi-line spans).
#include <gtest/gtest.h>
#include <stdio.h>  // a temporary input file

#include <ostream>  // naming the cases
#include <string>
#include <vector>

#include "expand_tool.hpp"
#include "testing/messages.hpp"

namespace {

// Drives `zd_tool::run` inside the test process, with an argument list and a callback standing in
// for standard input, and compares the exit status, the output text and the error text separately.
// The helper `run` collects the three in one value, and `TempFile` supplies a real path where a
// test reads its input from disk. Sources are written inline, so the lines and columns in the
// expected reports can be counted from the literals. Passing `--no-rustfmt` keeps expected output
// independent of any installed rustfmt. The last two tests bypass the command and call `locate`
// and `diagnostic` with byte offsets.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command; standard input holds `input`, or cannot be read when
// `readable` is false.
Outcome run(std::vector<std::string> args, const std::string &input = "", bool readable = true) {
    Outcome r;
    // The callback captures by reference, which is sound because `input` and `readable` outlive
    // the call. The two strings of `r` are filled in place before `r` is returned.
    r.status = zd_tool::run(
        args,
        [&](std::string &text) {
            // The text is handed over even when the read is reported as failed, so only the
            // returned flag tells the command about the failure.
            text = input;
            return readable;
        },
        r.out, r.err);
    return r;
}

// A file holding `text`, removed at the end of the test.
class TempFile {
public:
    explicit TempFile(const std::string &text) {
        // Must be a writable array, not a pointer to a literal: mkstemp overwrites the six X
        // characters in place. For the same reason the path is copied only after that call.
        char name[] = "/tmp/zarn_expand_testXXXXXX";
        const int fd = mkstemp(name);
        path_ = name;
        // The stream takes over the descriptor, so the one `fclose` below releases both. It also
        // flushes the text, which has to be on disk before the command opens the path.
        FILE *f = fdopen(fd, "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }
    // Removal is tied to the object's lifetime, so the file has to be a named local that outlives
    // the `run` call using its path.
    ~TempFile() { remove(path_.c_str()); }
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// A plain pointer, so the expectations below wrap it in `std::string` before joining it to
// literals; two character pointers cannot be added.
const char *const newtype_only = zd_testing::newtype_only_message;

TEST(Failure, NotANewtypeIsReportedAtTheDeriveName) {
    const TempFile file("use zarn_derive::Zero;\n\n#[derive(Debug, Zero)]\nenum Wide {\n"
                        "    X,\n    Y,\n}\n");
    const Outcome r = run({"--no-rustfmt", file.path()});
    EXPECT_EQ(r.status, zd_tool::exit_failed);
    // A derive that panics leaves no block behind, not even its header comment. A derive that
    // expands to a compile error does print one, as the next test shows.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "error: proc-macro derive panicked\n"
                     " --> " +
                         file.path() +
                         ":3:17\n"
                         "  |\n"
                         "3 | #[derive(Debug, Zero)]\n"
                         "  |                 ^^^^\n"
                         "  |\n"
                         "  = help: message: " +
                         std::string(newtype_only) + "\n\n");
}

// A struct of two value fields is reported at the second one, as the
// compile error the derive expands to.
TEST(Failure, NotANewtypeStructIsReportedAtItsSecondValueField) {
    const TempFile file("use zarn_derive::Zero;\n\n#[derive(Debug, Zero)]\nstruct Wide {\n"
                        "    x: f64,\n    pub y: f64,\n}\n");
    const Outcome r = run({"--no-rustfmt", file.path()});
    EXPECT_EQ(r.status, zd_tool::exit_failed);
    EXPECT_EQ(r.out, "// Wide: #[derive(Zero)]\n::core::compile_error! {\n    \"" +
                         std::string(newtype_only) + "\"\n}\n");
    // There is no `= help: message:` part here: that belongs to the panic form, whereas a compile
    // error carries its text in the first line.
    EXPECT_EQ(r.err, "error: " + std::string(newtype_only) + "\n --> " + file.path() +
                         ":6:5\n"
                         "  |\n"
                         "6 |     pub y: f64,\n"
                         "  |     ^^^^^^^^^^\n\n");
}

TEST(Failure, InvalidIdentifierKeepsTheHostsMessage) {
    const Outcome r =
        run({"--no-rustfmt"},
            "// padding\n//\n//\n//\n//\n//\n//\n//\n//\n"
            "#[zarn_traits = \"a::b\"]\n#[derive(\n    zarn_derive::ToPrimitive,\n)]\n"
            "enum E { A }\n");
    EXPECT_EQ(r.status, zd_tool::exit_failed);
    // Two-digit line numbers widen the margin, as the compiler's do.
    EXPECT_EQ(r.err, "error: proc-macro derive panicked\n"
                     "  --> <stdin>:12:5\n"
                     "   |\n"
                     "12 |     zarn_derive::ToPrimitive,\n"
                     "   |     ^^^^^^^^^^^^^^^^^^^^^^^^\n"
                     "   |\n"
                     "   = help: message: `\"a::b\"` is not a valid identifier\n\n");
}

TEST(Failure, OtherDerivesStillExpandInSourceOrder) {
    // `Zero` rejects the enum while `Unsigned` accepts it, so one item yields both a failure and a
    // block. The exit status reports the failure even though output was produced.
    const Outcome r =
        run({"--no-rustfmt", "-"},
            "#[derive(Zero, Unsigned)]\n#[zarn_traits = \"t\"]\nenum Wide { X, Y }\n");
    EXPECT_EQ(r.status, zd_tool::exit_failed);
    EXPECT_EQ(
        r.out,
        "// Wide: #[derive(Unsigned)]\n#[automatically_derived]\nimpl t::Unsigned for Wide {}\n");
    // `Zero` starts at column 10 and `Unsigned` at column 16. Finding the first position and not
    // the second shows that only the failing derive is reported.
    EXPECT_NE(r.err.find(" --> <stdin>:1:10\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("1:16"), std::string::npos) << r.err;
}

TEST(Failure, CompileErrorIsPrintedAndReported) {
    // `struct A(u8) ` fills 13 columns, so the stray word starts at 2:14. The same message must
    // appear twice, inside the printed `compile_error!` and as the report.
    const Outcome r = run({"--no-rustfmt"}, "#[derive(Zero)]\nstruct A(u8) junk;\n");
    EXPECT_EQ(r.status, zd_tool::exit_failed);
    EXPECT_EQ(r.out, "// A: #[derive(Zero)]\n::core::compile_error! {\n"
                     "    \"expected `;` after tuple struct\"\n}\n");
    EXPECT_EQ(r.err, "error: expected `;` after tuple struct\n"
                     " --> <stdin>:2:14\n"
                     "  |\n"
                     "2 | struct A(u8) junk;\n"
                     "  |              ^^^^\n\n");
}

struct StatusCase {
    const char *what;
    std::vector<std::string> args;
    const char *input;
    int status;
    const char *out_has;  // a piece of standard output, or of standard error when `in_err`
    bool in_err;
};

// Shown by GoogleTest for a failing case.
void PrintTo(const StatusCase &c, std::ostream *os) { *os << c.what; }

const StatusCase status_cases[] = {
    {"help", {"--help"}, "", 0, "Exit status:", false},
    {"short help", {"-h"}, "", 0, "--no-rustfmt", false},
    {"version", {"--version"}, "", 0, "zarn-expand ", false},
    {"success",
     {"--no-rustfmt"},
     "#[derive(One)] struct A(f64);",
     0,
     "// A: #[derive(One)]",
     false},
    {"nothing to expand", {}, "struct A;", 0, "", false},
    {"a derive fails", {}, "#[derive(Float)] enum E {}", 1, zd_testing::newtype_only_message, true},
    {"unknown option", {"--frobnicate"}, "", 2, "unknown option `--frobnicate`", true},
    {"option without its value", {"--item"}, "", 2, "`--item` needs a value", true},
    {"not one of our derives", {"--derive", "Debug"}, "", 2, "`Debug` is not a derive", true},
    {"two inputs", {"a.rs", "b.rs"}, "", 2, "more than one input file", true},
    {"unreadable file",
     {"/nonexistent/input.rs"},
     "",
     2,
     "cannot read `/nonexistent/input.rs`",
     true},
    {"input that does not lex",
     {},
     "struct A;\n#[derive(Zero)] struct B(\"x);",
     2,
     "error: unterminated double quote string\n --> <stdin>:2:26\n",
     true},
    {"an item that is not there",
     {"--item", "Missing"},
     "#[derive(Zero)] struct A(f64);",
     2,
     "no item named `Missing`",
     true},
    {"an item without our derives",
     {"--item", "B"},
     "#[derive(Zero)] struct A(f64); #[derive(Debug)] struct B;",
     2,
     "no item named `B`",
     true},
};

class Status : public testing::TestWithParam<StatusCase> {};

TEST_P(Status, ExitAndMessage) {
    const StatusCase &c = GetParam();
    const Outcome r = run(c.args, c.input);
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
    const std::string &where = c.in_err ? r.err : r.out;
    EXPECT_NE(where.find(c.out_has), std::string::npos) << c.what << "\n" << where;
    // Success has to be silent on standard error, so a stray warning fails the row too.
    if (c.status == 0) {
        EXPECT_EQ(r.err, "") << c.what;
    }
    // Status 2 must leave standard output empty. Status 1 gets no such check, because derives that
    // succeed still print their blocks.
    if (c.status == 2) {
        EXPECT_EQ(r.out, "") << c.what;
    }
}

// Each row becomes its own test, numbered by its position in the table, so inserting a row in the
// middle shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Cases, Status, testing::ValuesIn(status_cases));

TEST(Input, StandardInputWithDashOrNoPath) {
    const std::string source = "#[derive(Unsigned)]\n#[zarn_traits = \"n\"]\nstruct C(u8);\n";
    const std::string want =
        "// C: #[derive(Unsigned)]\n#[automatically_derived]\nimpl n::Unsigned for C {}\n";
    // A lone `-` names standard input and does not end the options, which is why `--no-rustfmt` is
    // still honoured after it in the third form.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--no-rustfmt"}, std::vector<std::string>{"--no-rustfmt", "-"},
          std::vector<std::string>{"-", "--no-rustfmt"}}) {
        const Outcome r = run(args, source);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, want);
    }
    // The same text from a file gives the same output.
    const TempFile file(source);
    EXPECT_EQ(run({"--no-rustfmt", file.path()}).out, want);
    // `--` ends the options: a file named like an option.
    EXPECT_NE(run({"--", "--no-rustfmt"}).err.find("cannot read `--no-rustfmt`"),
              std::string::npos);
}

TEST(Input, UnreadableStandardInput) {
    // The failure has no source position to show, so the message starts with the program's name
    // instead of `error:` and a location.
    const Outcome r = run({}, "", false);
    EXPECT_EQ(r.status, zd_tool::exit_usage);
    EXPECT_EQ(r.err, "zarn-expand: cannot read standard input\n");
}

TEST(Filters, DeriveAndItemSelectBlocks) {
    const std::string source =
        "#[derive(Zero, One, ZarnOps)]\n#[zarn_traits = \"t\"]\nstruct A(f64);\n"
        "mod m { #[derive(One, Unsigned)] #[zarn_traits = \"t\"] pub struct B(u8); }\n";
    // Reduces output to its header comments: `// A: #[derive(Zero)]` becomes `A:
    // #[derive(Zero)];`. Searching resumes at the end of the line just taken, so the loop always
    // advances, and a header without a newline ends it.
    const auto headers = [](const std::string &out) {
        std::string s;
        size_t at = 0;
        while ((at = out.find("// ", at)) != std::string::npos) {
            const size_t end = out.find('\n', at);
            s += out.substr(at + 3, end - at - 3) + ";";
            at = end;
        }
        return s;
    };
    EXPECT_EQ(headers(run({"--no-rustfmt"}, source).out),
              "A: #[derive(Zero)];A: #[derive(One)];A: #[derive(ZarnOps)];"
              "B: #[derive(One)];B: #[derive(Unsigned)];");
    // Repeated `--derive` options add up, in either spelling, and blocks keep source order: `Zero`
    // precedes `One` although it was requested second.
    EXPECT_EQ(headers(run({"--no-rustfmt", "--derive", "One", "--derive=Zero"}, source).out),
              "A: #[derive(Zero)];A: #[derive(One)];B: #[derive(One)];");
    EXPECT_EQ(headers(run({"--no-rustfmt", "--item", "B"}, source).out),
              "B: #[derive(One)];B: #[derive(Unsigned)];");
    // The two filters must both match. `B` derives only `One` and `Unsigned`, so asking for its
    // `Zero` selects no block.
    EXPECT_EQ(headers(run({"--no-rustfmt", "--item=B", "--derive", "Zero"}, source).out), "");
    // Only the selected derives run: a failing one that is filtered out
    // does not fail the command.
    const Outcome r = run({"--no-rustfmt", "--derive", "Unsigned"},
                          "#[derive(Zero, Unsigned)] #[zarn_traits = \"t\"] struct N { x: u8 }");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

TEST(Formatting, FallsBackWhenRustfmtCannotRun) {
    const std::string source = "#[derive(Zero, One)] struct M(f64);";
    const std::string own = run({"--no-rustfmt"}, source).out;
    // Without this check, empty output in all the runs would satisfy the comparisons below.
    ASSERT_FALSE(own.empty());
    // Here the exec itself fails, which `rustfmt` returns as `Format::Unavailable`. The next line
    // covers the other route: `false` starts but exits with a nonzero status, giving
    // `Format::Failed`. Both must fall back to the tool's own layout.
    EXPECT_EQ(run({"--rustfmt", "/nonexistent/rustfmt"}, source).out, own);
    EXPECT_EQ(run({"--rustfmt=false"}, source).out, own);
    // Blocks are separated by one blank line either way.
    EXPECT_NE(own.find("}\n\n// M: #[derive(One)]\n"), std::string::npos) << own;
}

TEST(Locate, LinesAndCharacterColumns) {
    // The bytes are `a` 0, `b` 1, newline 2, two two-byte characters at 3 and 5, `x` 7, newline 8,
    // tab 9 and `z` 10. So byte 7 is column 3, not 5, a tab counts as one column, and a newline
    // belongs to the line it ends.
    const std::string source = "ab\n\xC3\xA9\xC3\xA9x\n\tz";
    const struct {
        uint32_t byte, line, col;
    } cases[] = {
        {0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 2, 1}, {5, 2, 2}, {7, 2, 3}, {9, 3, 1}, {10, 3, 2},
    };
    for (const auto &c : cases) {
        const zd_tool::Location at = zd_tool::locate(source, c.byte);
        EXPECT_EQ(at.line, c.line) << c.byte;
        EXPECT_EQ(at.col, c.col) << c.byte;
    }
    // A byte order mark is not a column.
    EXPECT_EQ(zd_tool::locate("\xEF\xBB\xBFstruct", 3).col, 1u);
}

// Multi-line spans, against what the compiler prints for a compile_error!
// whose tokens span from an item's name to its end.
TEST(Diagnostic, MultiLineSpansLikeTheCompiler) {
    // Turns two pieces of text into a half-open byte range, from the first `from` to just past the
    // last `to`. In the first case below `B` is byte 11 and `}` is byte 26, giving 11 to 27. Both
    // pieces must occur in the source.
    const auto at = [](const std::string &source, const std::string &from, const std::string &to) {
        const size_t lo = source.find(from);
        const size_t hi = source.rfind(to) + to.size();
        return zd_tool::diagnostic(source, "src/lib.rs", "multi msg", static_cast<uint32_t>(lo),
                                   static_cast<uint32_t>(hi));
    };
    EXPECT_EQ(at("\n\n\n\nstruct B {\n    x: u8,\n}\n", "B {", "}"), "error: multi msg\n"
                                                                     " --> src/lib.rs:5:8\n"
                                                                     "  |\n"
                                                                     "5 |   struct B {\n"
                                                                     "  |  ________^\n"
                                                                     "6 | |     x: u8,\n"
                                                                     "7 | | }\n"
                                                                     "  | |_^\n\n");
    // Starting after nothing but indentation: a slash instead of the
    // underline, tabs shown as four spaces.
    EXPECT_EQ(at(std::string(20, '\n') + "struct\n\tH {\n\ta: u8,\n\tb: u8,\n"
                                         "\tc: u8,\n\td: u8,\n\te: u8,\n\tf: u8,\n\tg: u8,\n}\n",
                 "H {", "}"),
              "error: multi msg\n"
              "  --> src/lib.rs:22:2\n"
              "   |\n"
              "22 | /     H {\n"
              "23 | |     a: u8,\n"
              "24 | |     b: u8,\n"
              "25 | |     c: u8,\n"
              "...  |\n"
              "29 | |     g: u8,\n"
              "30 | | }\n"
              "   | |_^\n\n");
    // Blank lines are not worth showing.
    EXPECT_EQ(at(std::string(32, '\n') + "struct I { a: u8,\n\n\n\n\n\n\n\n b: u8 }\n", "I {", "}"),
              "error: multi msg\n"
              "  --> src/lib.rs:33:8\n"
              "   |\n"
              "33 |   struct I { a: u8,\n"
              "   |  ________^\n"
              "...  |\n"
              "41 | |  b: u8 }\n"
              "   | |________^\n\n");
    // Five lines, 14 to 18, are shown in full, while the nine-line span above, 22 to 30, drops 26
    // to 28. The closing caret is under column 9, where `}` stands in the last line.
    EXPECT_EQ(
        at(std::string(13, '\n') + "struct G { a: u8,\n b: u8,\n c: u8,\n d: u8,\n e: u8, }\n",
           "G {", "}"),
        "error: multi msg\n"
        "  --> src/lib.rs:14:8\n"
        "   |\n"
        "14 |   struct G { a: u8,\n"
        "   |  ________^\n"
        "15 | |  b: u8,\n"
        "16 | |  c: u8,\n"
        "17 | |  d: u8,\n"
        "18 | |  e: u8, }\n"
        "   | |_________^\n\n");
    // A gap of one line shows the line rather than `...`.
    EXPECT_EQ(
        at("\nstruct J { a: u8,\n b: u8,\n c: u8,\n d: u8,\n e: u8,\n f: u8, }\n", "J {", "}"),
        "error: multi msg\n"
        " --> src/lib.rs:2:8\n"
        "  |\n"
        "2 |   struct J { a: u8,\n"
        "  |  ________^\n"
        "3 | |  b: u8,\n"
        "4 | |  c: u8,\n"
        "5 | |  d: u8,\n"
        "6 | |  e: u8,\n"
        "7 | |  f: u8, }\n"
        "  | |_________^\n\n");
}

}  // namespace
