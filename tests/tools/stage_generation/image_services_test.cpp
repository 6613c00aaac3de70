/*
 * Exercises the option texts, the Base64 coding, the image edit request and the removal of a green
 * backdrop. The network tests run a real HttpClient against a local server that records each
 * request and returns a prepared answer; a started request stays open until the client is polled,
 * and only then is its completion read. The keying tests grow from one pixel, through a 2x2 bitmap
 * that pins down which corner supplies the key, to a real picture whose subject must survive.
 * Errors are checked through captured log text, because the caller itself receives just an empty
 * result.
 */
#include "tools/stage_generation/green_screen_remover.h"
#include "tools/stage_generation/image_base64.h"
#include "tools/stage_generation/image_edit_service.h"

#include "engine/base/log.h"
#include "engine/gfx/bitmap.h"
#include "engine/platform/loopback_server.h"
#include "engine/platform/png_file.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <mutex>

namespace quorvane {
namespace {

const std::string kFixture =
    std::string(QUORVANE_TEST_SOURCE) + "/tools/stage_generation/fixtures/green_screen_emblem.png";

// A file that cannot be opened gives an empty vector, not an error. Binary mode matters because
// text mode may translate line ends and alter the picture's bytes on some platforms.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Pixels are four bytes each in the order red, green, blue, alpha, so pixel x starts at byte x * 4
// of its row. The coordinates must lie inside the image, since nothing is checked here.
Color32 PixelAt(const Bitmap& image, int x, int y) {
    const std::uint8_t* p = image.Row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(ImageEnumExtensions, EachOptionHasItsTextAndAnUnknownOneTheLastResort) {
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageQuality::Low), "low");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageQuality::Medium), "medium");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageQuality::High), "high");
    // The value 9 matches no enumerator, so this reaches the fallback. The fallbacks high, png and
    // 1024x1024 are the same texts that a request sends when the caller names no options.
    EXPECT_EQ(ImageEnumExtensions::ToApiString(static_cast<ImageQuality>(9)), "high");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageOutputFormat::Png), "png");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageOutputFormat::Webp), "webp");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageOutputFormat::Jpeg), "jpeg");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(static_cast<ImageOutputFormat>(9)), "png");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageGenerationSize::Size1024), "1024x1024");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(ImageGenerationSize::Size2048), "2048x2048");
    EXPECT_EQ(ImageEnumExtensions::ToApiString(static_cast<ImageGenerationSize>(9)), "1024x1024");
}

TEST(ImageBase64, EncodesAndDecodesEveryLengthAndRefusesWhatIsNotBase64) {
    EXPECT_EQ(EncodeBase64({}), "");
    EXPECT_EQ(EncodeBase64({'f'}), "Zg==");
    EXPECT_EQ(EncodeBase64({'f', 'o'}), "Zm8=");
    EXPECT_EQ(EncodeBase64({'f', 'o', 'o'}), "Zm9v");
    // These bytes reach the last two symbols of the alphabet: the 24 bits split into 62, 63, 62,
    // 63, which are written + / + /. The URL-safe variant would give - and _ instead.
    EXPECT_EQ(EncodeBase64({0xFB, 0xFF, 0xBF}), "+/+/");
    const std::vector<std::uint8_t> picture = ReadBytes(kFixture);
    // A missing fixture would read as an empty vector, and the round trip below would then pass
    // without testing anything.
    ASSERT_GT(picture.size(), 100u);
    EXPECT_EQ(DecodeBase64(EncodeBase64(picture)), picture);
    // A line break between groups is skipped, and padding may end the text after it.
    EXPECT_EQ(DecodeBase64("Zm9v\nZg=="), (std::vector<std::uint8_t>{'f', 'o', 'o', 'f'}));
    // In turn: an incomplete group, a symbol outside the alphabet, data after padding, padding in
    // front, a lone symbol that carries only 6 of the 8 bits a byte needs, and a space, which is
    // not skipped as a line break is.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg==Zm9v", "=Zg=", "Z===", "Zm 9v"})
        EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
}

TEST(OpenAIImageService, TheBodyHoldsTheModelThePictureAndTheOptionsInOrderEscaped) {
    EXPECT_EQ(
        OpenAIImageService::BuildRequestJson("P", "data:image/png;base64,AAAA", "high", "png", "1024x1024"),
        "{\"model\":\"gpt-image-2\",\"images\":[{\"image_url\":\"data:image/png;base64,AAAA\"}],\"prompt\":"
        "\"P\",\"quality\":\"high\",\"output_format\":\"png\",\"size\":\"1024x1024\"}");
    // The backslash followed by n must come back as two characters, while the real line break and
    // tab need escapes of their own. Parsing the body again proves that neither is confused with
    // the other and that the non-ASCII tick survives.
    const std::string prompt = "Draw a \"knight\"\\n on\tgreen\n✓";
    const std::string body = OpenAIImageService::BuildRequestJson(prompt, "u", "hi\"gh", "p\\ng", "1\n");
    const auto parsed = nlohmann::json::parse(body);
    EXPECT_EQ(parsed["prompt"], prompt);
    EXPECT_EQ(parsed["quality"], "hi\"gh") << "options are escaped too";
    EXPECT_EQ(parsed["output_format"], "p\\ng");
    EXPECT_EQ(parsed["size"], "1\n");
    EXPECT_EQ(OpenAIImageService::EscapeJson("a\"\\\r"), "a\\\"\\\\\\r");
}

// What the peer last received.
struct ReceivedEdit {
    // Held by the handler while it fills in the fields, which belong together as one request.
    std::mutex mutex;
    int count = 0;
    std::string path, body, type, authorization;
};

struct ImagePeer {
    ImagePeer(int status, std::string answer, int delayMs = 0)
        : server([this, status, answer, delayMs](httplib::Server& routes) {
              routes.Post(".*", [this, status, answer, delayMs](const httplib::Request& request,
                                                                httplib::Response& response) {
                  {
                      // The request is recorded before the delay and the answer, so a client that
                      // has its answer can rely on these fields being filled. The lock ends with
                      // this block and is not held during the sleep.
                      std::lock_guard lock(received.mutex);
                      ++received.count;
                      received.path = request.path;
                      received.body = request.body;
                      received.type = request.get_header_value("Content-Type");
                      received.authorization = request.get_header_value("Authorization");
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                  response.status = status;
                  response.set_content(answer, "application/json");
              });
          }) {}
    // Must stay declared before the server: members are built in this order and destroyed in
    // reverse, so the record exists before the handler that writes to it and outlives the server.
    ReceivedEdit received;
    LoopbackServer server;
};

// Polling is what moves the request along, so it has to come before the completion is read. A
// failed request arrives here as nullopt.
std::optional<ImageEditResult> Await(HttpClient& http,
                                     const std::shared_ptr<ImageEditCompletion>& completion) {
    PollUntilDone(http);
    EXPECT_TRUE(completion->IsDone());
    return completion->Get();
}

TEST(OpenAIImageService, SendsThePictureAsADataAddressAndDecodesTheEditedOne) {
    const std::vector<std::uint8_t> picture = ReadBytes(kFixture);
    // Not a real picture, just bytes including 0xFF: the service is expected to hand back whatever
    // the Base64 decodes to, without inspecting it.
    const std::vector<std::uint8_t> edited = {0x89, 'P', 'N', 'G', 1, 2, 3, 0xFF};
    // The extra pair of braces around the entry makes "data" an array holding one object; with one
    // pair fewer it would be a plain object. The other members stand for fields the service has to
    // tolerate.
    ImagePeer peer(200,
                   nlohmann::json{{"created", 1767000000},
                                  {"data", {{{"b64_json", EncodeBase64(edited)}, {"output_format", "webp"}}}},
                                  {"usage", {{"total_tokens", 5}}}}
                       .dump());
    HttpClient http;
    // The host is given with a trailing slash on purpose; the path checked below must still have a
    // single slash at its start.
    OpenAIImageService service("sk-image-key", http, peer.server.Host() + "/");
    auto completion = service.SendImageEditAsync(picture, "Make it \"shiny\"", "medium", "webp", "2048x2048");
    EXPECT_FALSE(completion->IsDone());
    const std::optional<ImageEditResult> result = Await(http, completion);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ImageBytes, edited);
    EXPECT_EQ(result->OutputFormat, "webp");
    EXPECT_EQ(peer.received.path, "/v1/images/edits");
    EXPECT_EQ(peer.received.type, "application/json");
    EXPECT_EQ(peer.received.authorization, "Bearer sk-image-key");
    EXPECT_EQ(peer.received.body,
              "{\"model\":\"gpt-image-2\",\"images\":[{\"image_url\":\"data:image/png;base64," +
                  EncodeBase64(picture) +
                  "\"}],\"prompt\":\"Make it \\\"shiny\\\"\",\"quality\":\"medium\","
                  "\"output_format\":\"webp\",\"size\":\"2048x2048\"}");

    // The defaults: high quality, PNG, 1024 square.
    Await(http, service.SendImageEditAsync(picture, "P"));
    const auto sent = nlohmann::json::parse(peer.received.body);
    EXPECT_EQ(sent["quality"], "high");
    EXPECT_EQ(sent["output_format"], "png");
    EXPECT_EQ(sent["size"], "1024x1024");
}

TEST(OpenAIImageService, RefusalsErrorsTimeOutsAndBadAnswersGiveNoResultAndSayWhy) {
    struct Case {
        const char* name;
        int status;
        std::string answer;
        bool refused;
        int delayMs;
        std::string logged;
    };
    // Each row names the text that must appear in the log. The status row puts the key into the
    // server's own answer, so the log must show *** in its place while keeping the rest of the
    // body.
    const Case cases[] = {
        {"refused", 200, "", true, 0, "OpenAI Image Edit request failed: "},
        {"status", 400, "{\"error\":\"key sk-image-key is bad\"}", false, 0,
         "OpenAI Image Edit request failed: HTTP status 400\n{\"error\":\"key *** is bad\"}"},
        {"timed out", 200, "{}", false, 400, "OpenAI Image Edit request failed: "},
        {"malformed", 200, "{\"data\": [", false, 0, "Failed to parse OpenAI Image Edit response: "},
        {"no data", 200, "{\"created\": 1, \"data\": []}", false, 0,
         "OpenAI Image Edit response contains no data"},
        {"data absent", 200, "{\"created\": 1}", false, 0, "OpenAI Image Edit response contains no data"},
        {"not base64", 200, "{\"data\": [{\"b64_json\": \"***\"}]}", false, 0,
         "Failed to parse OpenAI Image Edit response: the image is not valid Base64\n"},
        {"no image", 200, "{\"data\": [{\"output_format\": \"png\"}]}", false, 0,
         "Failed to parse OpenAI Image Edit response: "},
    };
    for (const Case& c : cases) {
        ImagePeer peer(c.status, c.answer, c.delayMs);
        HttpClient http;
        OpenAIImageService service("sk-image-key", http, c.refused ? RefusingHost() : peer.server.Host());
        // The limit is 100 ms, so the 400 ms delay of one row is sure to exceed it, while the
        // other rows answer without any delay.
        service.SetTimeoutSeconds(0.1);
        log::Capture captured;
        EXPECT_EQ(Await(http, service.SendImageEditAsync({1, 2, 3}, "P")), std::nullopt) << c.name;
        EXPECT_TRUE(captured.Contains(c.logged)) << c.name << ": " << captured.Text();
        EXPECT_FALSE(captured.Contains("sk-image-key")) << c.name;
        if (std::string(c.name) == "timed out") {
            // The first letter is left off so that both "Timed out" and "timed out" match.
            EXPECT_TRUE(captured.Contains("imed out")) << captured.Text();
        }
    }
}

TEST(OpenAIImageService, WithoutAKeyNothingIsSentAndAMissingPromptFailsTheRequest) {
    ImagePeer peer(200, "{}");
    HttpClient http;
    log::Capture captured;
    // The service is a temporary that is gone after this statement; the completion is shared and
    // stays usable. Without a key it is already done, with no polling needed.
    auto keyless = OpenAIImageService("", http, peer.server.Host()).SendImageEditAsync({1}, "P");
    EXPECT_TRUE(keyless->IsDone());
    EXPECT_EQ(keyless->Get(), std::nullopt);
    EXPECT_TRUE(captured.Contains("OpenAI API key is not set"));
    auto promptless = OpenAIImageService("k", http, peer.server.Host()).SendImageEditAsync({1}, std::nullopt);
    // The missing prompt does not throw from the send call: the exception is kept in the
    // completion and surfaces when the result is fetched.
    EXPECT_THROW(promptless->Get(), std::invalid_argument);
    // Polling first gives any request that was queued by mistake the chance to reach the peer, so
    // the zero below means something.
    PollUntilDone(http);
    EXPECT_EQ(peer.received.count, 0);
}

TEST(GreenScreenRemover, KeyingClearsPixelsNearTheKeyFadesTheBandAndPullsGreenDown) {
    struct Case {
        const char* name;
        Color32 key, pixel, expected;
    };
    const Color32 green = GreenScreenRemover::STATIC_GREEN;
    // Green loses its lead over the larger of red and blue, scaled by that lead out of 255. For
    // {40, 120, 30} the lead is 80, the loss 80 * 80 / 255 = 25.1, and 94.9 is truncated to 94. A
    // pixel without a lead keeps its color, and an invisible one is left as it is.
    const Case cases[] = {
        {"the key itself", green, green, {0, 0, 0, 0}},
        // Distance 0.21 of the largest: half the alpha, truncated; green loses 125/255 of its lead.
        {"half way through the band", green, {5, 182, 57, 255}, {5, 120, 57, 127}},
        {"far from the key keeps alpha", green, {40, 120, 30, 200}, {40, 94, 30, 200}},
        {"not greener than red", green, {200, 200, 10, 255}, {200, 200, 10, 255}},
        {"not greener than blue", green, {10, 90, 120, 255}, {10, 90, 120, 255}},
        {"invisible", green, {0, 255, 0, 0}, {0, 255, 0, 0}},
        {"a key that is hardly green", {120, 124, 119, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        std::vector<Color32> pixels = {c.pixel};
        GreenScreenRemover::KeyOutColor(pixels, c.key);
        const Color32 got = pixels[0];
        EXPECT_EQ(got, c.expected) << c.name << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                   << "," << int(got.a);
    }
    // Normalized, the color is 0.2, 1.0, 0.4, and green exceeds the larger of the other two by
    // 0.6. The alpha of 9 plays no part.
    EXPECT_FLOAT_EQ(GreenScreenRemover::GreenExcess(GreenScreenRemover::ToNormalizedRgb({51, 255, 102, 9})),
                    0.6f);
}

TEST(GreenScreenRemover, TheFirstPixelIsTheBottomLeftAndANonGreenOneSkipsItsPass) {
    // A white bottom-left corner: only the pure-green pass runs, which leaves this soft green be.
    Bitmap picture(2, 2);
    // Row 0 is the top, so the bottom-left corner of this bitmap is (0, 1).
    const auto set = [&](int x, int y, Color32 c) {
        std::uint8_t* p = picture.Row(y) + x * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    set(0, 0, {90, 150, 80, 255});
    set(1, 0, {0, 255, 0, 255});
    set(0, 1, {255, 255, 255, 255});
    set(1, 1, {90, 150, 80, 255});
    GreenScreenRemover::RemoveGreenScreen(picture);
    EXPECT_EQ(PixelAt(picture, 0, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(picture, 1, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(PixelAt(picture, 1, 1).a, 255) << "far from pure green: only its spill goes";
    EXPECT_LT(PixelAt(picture, 1, 1).g, 150);

    // With that soft green at the bottom-left, it is the key and clears its like.
    set(0, 1, {90, 150, 80, 255});
    set(1, 1, {90, 150, 80, 255});
    // Both pixels were set afresh because the first run had already lowered their green; key and
    // pixel must match for this check.
    GreenScreenRemover::RemoveGreenScreen(picture);
    EXPECT_EQ(PixelAt(picture, 1, 1).a, 0);

    // An empty bitmap has no corner pixel to take a key from, so the call must return without
    // reading one.
    Bitmap empty;
    GreenScreenRemover::RemoveGreenScreen(empty);
    EXPECT_TRUE(empty.Empty());
}

TEST(GreenScreenRemover, ClearsTheBackgroundOfARealPictureAndKeepsItsSubject) {
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(ReadPng(ReadBytes(kFixture), picture, error)) << error;
    ASSERT_EQ(picture.width, 96);
    ASSERT_EQ(picture.height, 96);
    // The bottom-left corner of a picture 96 rows high, and therefore the color that serves as the
    // key.
    const Color32 background = PixelAt(picture, 0, 95);
    const Color32 red = PixelAt(picture, 48, 25), star = PixelAt(picture, 48, 50),
                  leaf = PixelAt(picture, 30, 78);
    ASSERT_GT(background.g, 200);
    ASSERT_GT(leaf.g, std::max(leaf.r, leaf.b)) << "the leaf is green too";

    GreenScreenRemover::RemoveGreenScreen(picture);

    int clear = 0, greenish = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Color32 p = PixelAt(picture, x, y);
            clear += p.a == 0;
            // Counts visible pixels whose green leads both other channels by more than 40, the
            // sign of leftover backdrop or spill.
            greenish += p.a > 0 && p.g > std::max(p.r, p.b) + 40;
        }
    for (const auto& [x, y] : {std::pair{0, 0}, {95, 0}, {0, 95}, {95, 95}, {5, 48}})
        EXPECT_EQ(PixelAt(picture, x, y).a, 0) << x << "," << y;
    // At least a third of the 9216 pixels, 3072, must be exceeded, so that clearing just the
    // sampled corners would not be enough.
    EXPECT_GT(clear, 96 * 96 / 3);
    EXPECT_EQ(greenish, 0) << "no strong green is left visible";
    EXPECT_EQ(PixelAt(picture, 48, 25), red);
    EXPECT_EQ(PixelAt(picture, 48, 50), star);
    const Color32 keyedLeaf = PixelAt(picture, 30, 78);
    EXPECT_GT(keyedLeaf.a, 0) << "the leaf stays, though fainter";
    EXPECT_LT(keyedLeaf.g, leaf.g);
    // Keying may change alpha and green, but never red, even on a pixel that it fades.
    EXPECT_EQ(keyedLeaf.r, leaf.r);

    TempFolder folder;
    ASSERT_TRUE(SavePng(picture, folder.Path("keyed.png"), error)) << error;
    Bitmap reread;
    ASSERT_TRUE(LoadPng(folder.Path("keyed.png"), reread, error)) << error;
    // Saving must keep the color and alpha of each pixel exactly, cleared ones included.
    EXPECT_EQ(reread.pixels, picture.pixels);
    // Setting this variable to an existing folder keeps a copy to look at; whether that save
    // succeeds does not affect the test.
    if (const char* keep = std::getenv("QUORVANE_KEEP_PICTURES"))
        SavePng(picture, std::string(keep) + "/green_screen_keyed.png", error);

    EXPECT_FALSE(ReadPng({1, 2, 3, 4}, reread, error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
}

}  // namespace
}  // namespace quorvane
