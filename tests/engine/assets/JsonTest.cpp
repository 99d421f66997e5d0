// The content JSON reader against the general-purpose library it replaced: the same texts
// accepted, the same trees read from them, and refusals in that library's words.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/assets/Json.h"
#include "engine/core/ContentError.h"
#include "support/RunBinary.h"

namespace {

using engine::JsonDocument;
using engine::JsonValue;
using nlohmann::json;

// Goes down both trees together, led by the library's kinds, and adds each index or key to where.
// A failed ASSERT leaves just the current call, so a mismatch ends that branch while its siblings
// are still compared. ASSERT also needs the void return type.
void ExpectSameTree(const JsonValue& ours, const json& theirs, const std::string& where) {
    using Kind = JsonValue::Kind;
    switch (theirs.type()) {
        case json::value_t::null:
            EXPECT_TRUE(ours.IsNull()) << where;
            break;
        case json::value_t::boolean:
            ASSERT_TRUE(ours.IsBoolean()) << where;
            EXPECT_EQ(ours.Boolean(), theirs.get<bool>()) << where;
            break;
        // The library keeps a whole number written with a minus sign as signed and one without as
        // unsigned, so "-0" and "0" are of different kinds although both are zero. The reader has
        // to make the same split.
        case json::value_t::number_integer:
            ASSERT_EQ(ours.GetKind(), Kind::Integer) << where;
            EXPECT_EQ(ours.Integer(), theirs.get<int64_t>()) << where;
            break;
        case json::value_t::number_unsigned:
            ASSERT_EQ(ours.GetKind(), Kind::Unsigned) << where;
            EXPECT_EQ(ours.UnsignedInteger(), theirs.get<uint64_t>()) << where;
            break;
        case json::value_t::number_float: {
            ASSERT_EQ(ours.GetKind(), Kind::Float) << where;
            const double a = ours.Number();
            const double b = theirs.get<double>();
            // Compares the bits, because == would take -0.0 and 0.0 for equal, and a tolerance
            // would hide a difference in the last digit.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << where << ": " << a << " vs " << b;
            break;
        }
        case json::value_t::string:
            ASSERT_TRUE(ours.IsText()) << where;
            EXPECT_EQ(ours.Text(), theirs.get<std::string>()) << where;
            break;
        case json::value_t::array:
            ASSERT_TRUE(ours.IsList()) << where;
            // The sizes must match before the loop, which indexes our list by the library's count.
            ASSERT_EQ(ours.Size(), theirs.size()) << where;
            for (size_t i = 0; i < theirs.size(); ++i)
                ExpectSameTree(ours[i], theirs[i], where + "[" + std::to_string(i) + "]");
            break;
        case json::value_t::object: {
            ASSERT_TRUE(ours.IsObject()) << where;
            ASSERT_EQ(ours.Size(), theirs.size()) << where;
            size_t i = 0;
            for (const auto& [key, value] : theirs.items()) {  // both walk the keys in order
                const JsonValue::Member& member = ours.Members()[i++];
                ASSERT_EQ(member.key, key) << where;
                ExpectSameTree(member.value, value, where + "." + key);
                // Find must return the address of the member just walked, so lookup by key and
                // walking in order reach the same value and not a copy.
                EXPECT_EQ(ours.Find(key), &member.value) << where << "." << key;
            }
            break;
        }
        // Covers the library's binary and discarded kinds, which parsing JSON text with exceptions
        // on does not produce.
        default:
            FAIL() << where << ": unexpected kind";
    }
}

// Parses with both; on a refusal returns our message, else an empty text.
std::string Compare(const std::string& text, const std::string& label) {
    // Stays empty when the library refuses the text, and theirMessage then holds the reason; both
    // outcomes are kept so that our reader can be held against either.
    std::optional<json> theirs;
    std::string theirMessage;
    try {
        theirs = json::parse(text, nullptr, true, true);
    } catch (const json::exception& error) {
        theirMessage = error.what();
        theirMessage = theirMessage.substr(theirMessage.find("] ") + 2);
    }
    try {
        const JsonDocument document = JsonDocument::Parse(text, "f.json");
        EXPECT_TRUE(theirs.has_value())
            << label << ": accepted, but the library refuses it: " << theirMessage;
        // The EXPECT above records a failure without stopping, so this check is still needed
        // before the library's tree is used.
        if (theirs) ExpectSameTree(document.Root(), *theirs, label);
        return "";
    } catch (const engine::ContentError& error) {
        EXPECT_FALSE(theirs.has_value()) << label << ": refused, but the library accepts it";
        // The whole message has to match, including the position and the offending text that the
        // library reports, not just the fact of a refusal.
        EXPECT_EQ(error.what(), "f.json: not valid JSON: " + theirMessage) << label;
        return error.what();
    }
}

TEST(JsonTest, ReadsAndRefusesExactlyWhatTheLibraryDoes) {
    // The UTF-8 byte order mark. It is accepted in front of a text, while the broken list holds
    // marks cut short after one and two bytes.
    const std::string bom = "\xEF\xBB\xBF";
    // Texts at the edges of what is accepted. 18446744073709551615 is the largest unsigned 64-bit
    // number and -9223372036854775808 the lowest signed one; one step past either is read as a
    // Float. 1e-400 is too small for a double and is still accepted, unlike 1e400. Texts with a
    // NUL byte give their length, 25 and 8, because a string made from a literal alone would end
    // at the NUL.
    const std::vector<std::string> valid = {
        "{}",
        "[]",
        " \t\n\r{\"a\": 1} ",
        "{\"b\": 1, \"a\": [true, false, null]}",
        "{\"a\": 1, \"b\": 2, \"a\": 3}",  // a repeated key keeps its last value, in its sorted place
        R"("\u00e9\ud83d\ude00\n\"\\\/\b\f\r\t\u0000")",
        "\"\xC3\xA9\xE0\xA0\x80\xED\x9F\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"",
        "-0",
        "0",
        "-0.0",
        "1.5e3",
        "1E+2",
        "2e-2",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1e-400",
        "4.9e-324",
        "1.7976931348623157e308",
        "// note\n{\"a\": /* inline */ 1} // end",
        "/**/1/***/",
        "/* a * b **/ []",
        "//\r[]",
        "[] //",
        bom + "{}",
        std::string("{} \0 anything after a NUL", 25),
        std::string("// c\0[1]", 8),
        std::string(300, '[') + std::string(300, ']'),
        "{\"\": \"\", \"A\": 1, \"a\": 2, \"\xC3\xA9\": 3}"};
    for (const std::string& text : valid)
        EXPECT_EQ(Compare(text, text), "") << text;
    // Objects past a few keys are sorted another way: backwards, with repeats, on both sides.
    for (const int keys : {8, 40}) {
        // Keys run backwards and the last three repeat earlier ones. With 8 the names are k3 k2 k1
        // k0 k4 k3 k2 k1, leaving five members, where k3 keeps the later value 3 and not 8. With
        // 40, order by text differs from order by number: k10 comes before k2.
        std::string object = "{";
        for (int i = keys; i > 0; --i)
            object +=
                "\"k" + std::to_string(i % (keys - 3)) + "\": " + std::to_string(i) + (i > 1 ? ", " : "}");
        EXPECT_EQ(Compare(object, object), "") << object;
    }

    // The byte strings are invalid UTF-8: overlong forms such as C0 AF, the surrogate ED A0 80, F4
    // 90 80 80 past U+10FFFF, a continuation byte alone and a sequence cut short. The 30-digit
    // number with e300 has an exponent within range but a value past the largest double.
    const std::vector<std::string> broken = {"",
                                             " ",
                                             "{",
                                             "[1,]",
                                             "{\"a\": 1,}",
                                             "{\"a\"}",
                                             "{1: 2}",
                                             "[1 2]",
                                             "01",
                                             "1.",
                                             ".5",
                                             "-",
                                             "+1",
                                             "1e",
                                             "1e+",
                                             "tru",
                                             "nul",
                                             "truex",
                                             "\"\x01\"",
                                             "\"abc",
                                             "\"\\q\"",
                                             "\"\\u12\"",
                                             "\"\\ud800\"",
                                             "\"\\udc00\"",
                                             "\"\\ud800\\u0041\"",
                                             "\"\xC0\xAF\"",
                                             "\"\xED\xA0\x80\"",
                                             "\"\xF5\x80\x80\x80\"",
                                             "\"\xE0\x80\x80\"",
                                             "\"\xF0\x80\x80\x80\"",
                                             "\"\xF4\x90\x80\x80\"",
                                             "\"\x80\"",
                                             "\"\xC3\"",
                                             "/* open",
                                             "/x",
                                             "{}/",
                                             "1e400",
                                             "-1e400",
                                             "123456789012345678901234567890e300",
                                             "\xEF\xBB{}",
                                             "\xEF{}",
                                             "{} x",
                                             "[1]]",
                                             "{\"a\": 1}}",
                                             std::string("/*\0*/{}", 7),
                                             std::string("[\0]", 3),
                                             "\"\\",
                                             "[\"a\" : 1]",
                                             "{\"a\" 1}",
                                             "{\"a\"::1}"};
    // Compare is content when both readers accept a text and then returns an empty string, so the
    // start of the message is what proves that these are refused.
    for (const std::string& text : broken)
        EXPECT_THAT(Compare(text, text), testing::StartsWith("f.json: not valid JSON: ")) << text;
}

TEST(JsonTest, EveryShippedContentFileReadsAsTheLibraryReadsIt) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CHOPPER_SOURCE_CONTENT_DIR)) {
        // Also passes over folders, which the recursive walk lists along with the files.
        if (entry.path().extension() != ".json") continue;
        EXPECT_EQ(Compare(testing_support::ReadTextFile(entry.path().string()), entry.path().string()), "");
        ++files;
    }
    // Without this a wrong or empty folder would pass, as the loop would compare nothing.
    EXPECT_GT(files, 100u);
}

// Random damage to real files: each byte changed, dropped or doubled, or a JSON character
// put in its place, reaches both readers.
TEST(JsonTest, DamagedContentIsAcceptedOrRefusedAsTheLibraryDoes) {
    const std::string folder = std::string(CHOPPER_SOURCE_CONTENT_DIR);
    const std::vector<std::string> originals = {
        testing_support::ReadTextFile(folder + "/settings/PhysicsSetting.json"),
        testing_support::ReadTextFile(folder + "/materials/Stage/Wall.json"),
        testing_support::ReadTextFile(folder + "/localization/English.json"),
        testing_support::ReadTextFile(folder + "/animators/Pilot.json")};
    const std::string characters = "{}[],:\"\\/*-+.eE0159tfnu \n\x01\x80\xC3\xE0\xED\xF0\xF4\xFF";
    // A fixed seed, and the standard fixes the numbers mt19937 gives, so each run makes the same
    // damage and a failure can be repeated by its mutation number. Plain % is used because the
    // library's distributions may differ between platforms.
    std::mt19937 random(7);
    size_t refused = 0;
    for (int i = 0; i < 2000; ++i) {
        // The four originals take turns, so 2000 rounds damage each 500 times, always starting
        // from the undamaged text.
        std::string text = originals[static_cast<size_t>(i) % originals.size()];
        const int changes = 1 + static_cast<int>(random() % 3);
        // One to three changes. The test for an empty text keeps the modulo below from dividing by
        // zero should erasing ever use up the characters.
        for (int c = 0; c < changes && !text.empty(); ++c) {
            const size_t at = random() % text.size();
            switch (random() % 4) {
                case 0:
                    text[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    text.erase(at, 1);
                    break;
                case 2:
                    text.insert(at, 1, text[at]);
                    break;
                default:
                    text[at] = characters[random() % characters.size()];
                    break;
            }
        }
        if (!Compare(text, "mutation " + std::to_string(i)).empty()) ++refused;
        // Stops at the first difference, whose label gives the mutation's number, instead of
        // printing many failures from one cause.
        if (testing::Test::HasFailure()) break;
    }
    EXPECT_GT(refused, 200u);  // the damage reaches the refusals too
    // The other side: more than 100 damaged texts must still be accepted, so the comparison of
    // trees is exercised as well.
    EXPECT_LT(refused, 1900u);
}

}  // namespace
