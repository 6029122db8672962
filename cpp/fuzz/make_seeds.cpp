// Writes the records target's seeds: each Rust source file given is lexed
// and encoded as a program that rebuilds its records, once as it is and
// once wrapped in a None group with the chunked host.
//
//   zarn_fuzz_seed OUT_DIR FILE.rs...
#include <stdio.h>

#include <filesystem>  // output names
#include <fstream>     // files
#include <iterator>    // istreambuf_iterator
#include <string>

#include "lexer.hpp"
#include "records_program.hpp"

namespace fs = std::filesystem;

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUT_DIR FILE.rs...\n", argv[0]);
        return 2;
    }
    const fs::path out(argv[1]);
    int written = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(f)),
                                 std::istreambuf_iterator<char>());
        const zd::Lexed lexed = zd::lex(source);
        if (!lexed.ok()) {
            fprintf(stderr, "%s: does not lex: %s\n", argv[i], lexed.error.c_str());
            return 1;
        }
        const std::string stem = fs::path(argv[i]).stem().string();
        const struct {
            const char *suffix;
            uint8_t flags;
        } forms[] = {{"", 0}, {"-none-chunked", 0x10 | 3}};
        for (const auto &form : forms) {
            std::ofstream o(out / (stem + form.suffix + ".bin"), std::ios::binary);
            o << zd_fuzz::encode_program(lexed.tokens, lexed.text, form.flags);
            if (!o) {
                fprintf(stderr, "cannot write to %s\n", out.string().c_str());
                return 1;
            }
            ++written;
        }
    }
    printf("wrote %d seeds\n", written);
    return 0;
}
