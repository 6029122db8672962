// zarn-expand: prints what the derives of zarn-derive generate for the
// items of a Rust source file. See `zarn-expand --help`.
#include <stdio.h>  // standard streams

#include <string>
#include <vector>

#include "expand_tool.hpp"

namespace {

bool read_all(FILE *f, std::string &text) {
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return ferror(f) == 0;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    const int status = zd_tool::run(
        args, [](std::string &text) { return read_all(stdin, text); }, out, err);
    fwrite(out.data(), 1, out.size(), stdout);
    fflush(stdout);
    fwrite(err.data(), 1, err.size(), stderr);
    if (ferror(stdout)) return zd_tool::exit_usage;
    return status;
}
