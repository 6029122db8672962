// Replays saved fuzz inputs without libFuzzer: every regular file of the
// directories (or the files) named on the command line, in name order, goes
// through the target's LLVMFuzzerTestOneInput. A broken invariant aborts
// after the name of the input has been printed.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <algorithm>   // sort
#include <filesystem>  // directory listing
#include <fstream>     // reading inputs
#include <iterator>    // istreambuf_iterator
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s DIR_OR_FILE...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            for (const fs::directory_entry &e : fs::directory_iterator(arg))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(arg, ec)) {
            inputs.push_back(arg);
        } else {
            fprintf(stderr, "%s: no such file or directory\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    for (const fs::path &p : inputs) {
        std::ifstream f(p, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(f)),
                               std::istreambuf_iterator<char>());
        if (!f.good() && !f.eof()) {
            fprintf(stderr, "%s: cannot read\n", p.string().c_str());
            return 2;
        }
        // Printed before the run, so that a crash names its input.
        fprintf(stderr, "replay %s (%zu bytes)\n", p.string().c_str(), data.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.data()), data.size());
    }
    printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
