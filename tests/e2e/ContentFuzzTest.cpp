// Broken content, many ways at once: mutations of the shipped content drawn from a fixed
// seed, each played by the real (sanitizer) binary for a few frames. Every run must end
// normally (0) or refuse the content with one line naming a content file (2): never a
// crash, a sanitizer report or a hang.
//
// CHOPPER_FUZZ_MUTATIONS=N runs a longer fuzz by hand (shared out among the shards as the
// 300 are); the first mutations are the same.
#include <gmock/gmock.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr unsigned SEED = 14;
constexpr int MUTATIONS = 300;
// The mutations are shared out among this many tests, each well inside a test's time limit
// on two busy cores, and free to run beside other tests.
constexpr int SHARDS = 3;
constexpr double TIME_LIMIT_SECONDS = 30.0;
// The main scene is built in the first frame; two more run its Start and Update.
const char* const FRAMES = "3";

// As many runs at once as this process may use cores, up to a few: the machine is shared.
size_t Workers() {
    cpu_set_t cores;
    const int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 2;
    return std::clamp<size_t>(static_cast<size_t>(count), 2, 4);
}

// The runs' content copies and data folders, in memory where the machine has a memory
// folder: each run starts a save store, and its disk syncs would cost more than the run.
std::string WorkFolder() {
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
}

int MutationCount() {
    const char* asked = std::getenv("CHOPPER_FUZZ_MUTATIONS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : MUTATIONS;
}

// Values that have broken loaders before: past every numeric range, of the wrong kind,
// empty, out of an enumeration's values, nested past any sane depth.
const std::vector<std::string>& NastyValues() {
    static const std::vector<std::string> values = {"1e400",
                                                    "-1e400",
                                                    "1e39",
                                                    "-1e39",
                                                    "-1",
                                                    "0",
                                                    "99",
                                                    "-2147483649",
                                                    "2147483647",
                                                    "4294967296",
                                                    "18446744073709551615",
                                                    "1e-45",
                                                    "0.5",
                                                    "\"\"",
                                                    "\"#zz\"",
                                                    "\"../../x\"",
                                                    "\"\\u0000\"",
                                                    "null",
                                                    "true",
                                                    "[]",
                                                    "{}",
                                                    "[1e39, 0, 0]",
                                                    "[0, 0]",
                                                    "[\"a\", 1, null]",
                                                    "{\"path\": \"..\"}",
                                                    "{\"path\": 5}",
                                                    "{\"resource\": \"Main\"}",
                                                    "{\"resource\": \"\"}",
                                                    "{\"path\": \"x\", \"resource\": \"y\"}",
                                                    "\"" + std::string(5000, 'x') + "\"",
                                                    std::string(200, '[') + std::string(200, ']'),
                                                    std::string(100, '{') + std::string(100, '}')};
    return values;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }

    // The mutated text of a file, and what was done to it.
    std::pair<std::string, std::string> Mutate(const std::string& text) {
        const ordered_json document = ordered_json::parse(text, nullptr, false, true);
        if (!document.is_discarded() && Pick(3) != 0) return MutateStructure(document);
        return MutateText(text);
    }

private:
    static constexpr const char* HOLE = "\x01hole\x01";

    // Edits of the document's tree: the file stays valid JSON, its content does not.
    std::pair<std::string, std::string> MutateStructure(ordered_json document) {
        std::vector<ordered_json*> nodes;
        std::vector<std::string> pointers;  // where each node is, as a JSON pointer
        std::vector<std::pair<ordered_json*, std::string>> open = {{&document, ""}};
        while (!open.empty()) {
            auto [node, pointer] = open.back();
            open.pop_back();
            nodes.push_back(node);
            pointers.push_back(pointer);
            if (node->is_object()) {
                for (auto& [key, child] : node->items())
                    open.emplace_back(&child, pointer + "/" + key);
            } else if (node->is_array()) {
                for (size_t i = 0; i < node->size(); ++i)
                    open.emplace_back(&(*node)[i], pointer + "/" + std::to_string(i));
            }
        }
        const size_t picked = Pick(nodes.size());
        ordered_json& node = *nodes[picked];
        std::string filling;
        std::string what = "at " + (pointers[picked].empty() ? "/" : pointers[picked]) + ": ";
        switch (Pick(9)) {
            case 0:
            case 1:
            case 2:  // a value of the right kind the game may not expect
                what += OddValue(node, nodes);
                break;
            case 3:  // a value of the wrong kind or past its range (or a key's whole value)
                filling = NastyValues()[Pick(NastyValues().size())];
                what += "value -> " + filling.substr(0, 40);
                node = HOLE;
                break;
            case 4:
            case 5:  // a field or property left out
                if (node.is_object() && !node.empty()) {
                    auto it = node.begin();
                    std::advance(it, static_cast<std::ptrdiff_t>(Pick(node.size())));
                    what += "without " + it.key();
                    node.erase(it);
                    break;
                }
                [[fallthrough]];
            case 6: {  // a key nobody declared, or a structural one where it makes no sense
                static const std::vector<std::string> keys = {"_unknownField", "children", "components",
                                                              "template",      "type",     "name"};
                const std::string key = keys[Pick(keys.size())];
                if (!node.is_object()) {
                    node = ordered_json::object();
                }
                filling = NastyValues()[Pick(NastyValues().size())];
                what += "extra " + key + " -> " + filling.substr(0, 40);
                node[key] = HOLE;
                break;
            }
            case 7: {  // a list grown to thousands of entries
                const size_t count = 2000 + Pick(8000);
                what += "list of " + std::to_string(count);
                const ordered_json element = node.is_array() && !node.empty() ? node[0] : node;
                node = ordered_json::array();
                for (size_t i = 0; i < count; ++i)
                    node.push_back(element);
                break;
            }
            default: {  // a value buried deep in lists and objects
                const size_t depth = 50 + Pick(5000);
                what += "nested " + std::to_string(depth);
                filling = node.dump();
                for (size_t i = 0; i < depth; ++i)
                    filling = i % 2 == 0 ? "[" + filling + "]" : "{\"a\": " + filling + "}";
                node = HOLE;
                break;
            }
        }
        std::string text = document.dump(1);
        if (const size_t at = text.find(ordered_json(HOLE).dump()); at != std::string::npos)
            text.replace(at, ordered_json(HOLE).dump().size(), filling);
        return {text, what};
    }

    // Replaces a value by one of its own kind that passes the reader's checks but may not
    // suit the game: zero, negative or huge whole numbers, another text of the file, an
    // empty list, the other truth value. Says what it did.
    std::string OddValue(ordered_json& node, const std::vector<ordered_json*>& nodes) {
        if (node.is_number_integer()) {
            static const std::vector<int64_t> numbers = {0, -1, 1, 2, 99, 1000000, 2147483647, -2147483648LL};
            node = numbers[Pick(numbers.size())];
        } else if (node.is_number()) {
            static const std::vector<double> numbers = {0.0, -1.0, 1e-30, 1e30, -3.4e38, 0.001};
            node = numbers[Pick(numbers.size())];
        } else if (node.is_string()) {
            std::vector<const ordered_json*> texts;
            for (const ordered_json* other : nodes) {
                if (other->is_string()) texts.push_back(other);
            }
            node = Pick(4) == 0 ? ordered_json("") : *texts[Pick(texts.size())];
        } else if (node.is_boolean()) {
            node = !node.get<bool>();
        } else if (node.is_array()) {
            if (!node.empty() && Pick(2) == 0) {
                node.erase(node.begin() + static_cast<std::ptrdiff_t>(Pick(node.size())));
                return "one entry fewer";
            }
            node = ordered_json::array();
        } else {
            node = nullptr;
        }
        return "odd value -> " + node.dump().substr(0, 40);
    }

    // Edits of the bytes: cut short, a stretch gone, a byte of any value.
    std::pair<std::string, std::string> MutateText(const std::string& text) {
        std::string mutated = text;
        const size_t at = Pick(text.size());
        switch (Pick(3)) {
            case 0:
                mutated.resize(at);
                return {mutated, "cut at " + std::to_string(at)};
            case 1:
                mutated.erase(at, 1 + Pick(200));
                return {mutated, "stretch gone at " + std::to_string(at)};
            default:
                mutated[at] = static_cast<char>(Pick(256));
                return {mutated, "byte " + std::to_string(static_cast<unsigned char>(mutated[at])) + " at " +
                                     std::to_string(at)};
        }
    }

    std::mt19937 _random;
};

struct Mutation {
    std::string file;  // relative to the content folder
    std::string text;
    std::string what;
};

// The files a launch reads: the settings, the two scenes it plays and what they use.
std::vector<std::string> LaunchFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(CHOPPER_SOURCE_CONTENT_DIR)) {
        const std::string relative = fs::relative(entry.path(), CHOPPER_SOURCE_CONTENT_DIR).string();
        if (entry.path().extension() != ".json") continue;
        if (relative.starts_with("scenes/") && relative != "scenes/Launch.json" &&
            relative != "scenes/Main.json")
            continue;
        if (relative.starts_with("materials/Gallery/")) continue;
        files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What is wrong with one run of a mutation; empty when it ended as it should.
std::string Fault(const testing_support::RunResult& run, const Mutation& m) {
    if (run.timedOut) return "ran past " + std::to_string(static_cast<int>(TIME_LIMIT_SECONDS)) + " s";
    if (run.err.find("Sanitizer") != std::string::npos || run.err.find("runtime error:") != std::string::npos)
        return "a sanitizer report";
    if (run.exitCode != 0 && run.exitCode != 2) return "exit " + std::to_string(run.exitCode);
    if (run.exitCode == 2) {
        std::vector<std::string> said;
        static const std::regex line("(^|\n)chopper: ([^\n]*)");
        for (auto it = std::sregex_iterator(run.err.begin(), run.err.end(), line);
             it != std::sregex_iterator(); ++it)
            said.push_back((*it)[2]);
        if (said.size() != 1) return "exit 2 with " + std::to_string(said.size()) + " messages";
        // The file at fault may be one that uses the mutated one (a template lost a component
        // another file refers to).
        if (said[0].find(m.file) == std::string::npos && said[0].find(".json: ") == std::string::npos)
            return "exit 2 without naming a content file";
    }
    return "";
}

std::string Shorten(const std::string& text) {
    return text.size() > 800 ? text.substr(0, 400) + "\n...\n" + text.substr(text.size() - 400) : text;
}

class ContentFuzzTest : public testing::TestWithParam<int> {};

TEST_P(ContentFuzzTest, BrokenContentPlaysOrIsRefusedWithOneLineNamingTheFile) {
    const std::vector<std::string> files = LaunchFiles();
    ASSERT_GT(files.size(), 50u);
    Mutator mutator(SEED);
    std::vector<Mutation> mutations;
    std::vector<size_t> shard;  // the mutations this test runs, by their number
    for (int i = 0; i < MutationCount(); ++i) {
        const std::string& file = files[mutator.Pick(files.size())];
        auto [text, what] =
            mutator.Mutate(testing_support::ReadTextFile(CHOPPER_SOURCE_CONTENT_DIR "/" + file));
        mutations.push_back({file, std::move(text), std::move(what)});
        if (i % SHARDS == GetParam()) shard.push_back(static_cast<size_t>(i));
    }

    const testing_support::TempDir root("chopper-fuzz", WorkFolder());
    std::atomic<int> refused = 0;
    const auto work = [&](size_t worker) {
        std::vector<std::string> faults;
        const std::string content = root / ("content" + std::to_string(worker));
        fs::copy(CHOPPER_SOURCE_CONTENT_DIR, content, fs::copy_options::recursive);
        for (size_t next = worker; next < shard.size(); next += Workers()) {
            const size_t i = shard[next];
            const Mutation& m = mutations[i];
            const std::string target = content + "/" + m.file;
            std::ofstream(target, std::ios::binary | std::ios::trunc) << m.text;
            const std::string data = root / ("data" + std::to_string(i));
            testing_support::RunOptions options;
            options.timeoutSeconds = TIME_LIMIT_SECONDS;
            const testing_support::RunResult run = testing_support::RunChopper(
                {"--headless", "--no-render", "--frames", FRAMES, "--content", content, "--data-dir", data},
                options);
            if (run.exitCode == 2) ++refused;
            if (const std::string fault = Fault(run, m); !fault.empty()) {
                faults.push_back("mutation " + std::to_string(i) + " of " + m.file + " (" + m.what +
                                 "): " + fault + "\n" + Shorten(run.err));
            }
            fs::copy_file(CHOPPER_SOURCE_CONTENT_DIR "/" + m.file, target,
                          fs::copy_options::overwrite_existing);
            fs::remove_all(data);
        }
        return faults;
    };
    std::vector<std::future<std::vector<std::string>>> workers;
    for (size_t worker = 0; worker < Workers(); ++worker)
        workers.push_back(std::async(std::launch::async, work, worker));
    std::vector<std::string> faults;
    for (auto& worker : workers) {
        const std::vector<std::string> found = worker.get();
        faults.insert(faults.end(), found.begin(), found.end());
    }
    std::cout << shard.size() << " mutations: " << refused << " refused, "
              << static_cast<int>(shard.size()) - refused << " played\n";
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shards, ContentFuzzTest, testing::Range(0, SHARDS));

}  // namespace
