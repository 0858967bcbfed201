// Replays fuzz inputs without libFuzzer: every file named on the command line, and every file
// inside each folder named there, goes once through `LLVMFuzzerTestOneInput`, in name order so
// that runs repeat. The target aborts on a fault it finds, so a run that gets through every
// file passed. Built with any compiler, it lets every build and CI run exercise the fuzz
// targets over the seed corpus kept in the repository.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// The files to replay: the named files, and the regular files inside the named folders (not
/// their subfolders), each group sorted by name. Throws when a name is neither.
std::vector<fs::path> inputsOf(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path named(argv[i]);
        if (fs::is_directory(named)) {
            std::vector<fs::path> inFolder;
            for (const fs::directory_entry& entry : fs::directory_iterator(named)) {
                if (entry.is_regular_file()) inFolder.push_back(entry.path());
            }
            std::sort(inFolder.begin(), inFolder.end());
            inputs.insert(inputs.end(), inFolder.begin(), inFolder.end());
        } else if (fs::is_regular_file(named)) {
            inputs.push_back(named);
        } else {
            throw std::runtime_error("There is no file or folder at " + named.string() + ".");
        }
    }
    return inputs;
}

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("The file " + path.string() + " could not be read.");
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error("The file " + path.string() + " could not be read.");
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FILE-OR-FOLDER...\n";
        return 2;
    }
    try {
        const std::vector<fs::path> inputs = inputsOf(argc, argv);
        if (inputs.empty()) {
            // An empty corpus would pass without testing anything.
            std::cerr << "No input files were found.\n";
            return 2;
        }
        for (const fs::path& input : inputs) {
            // Named before it runs, so an abort inside the target says which input caused it.
            std::cout << "replaying " << input.string() << std::endl;
            const std::vector<std::uint8_t> bytes = bytesOf(input);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
        std::cout << inputs.size() << " inputs replayed without a fault.\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
}
