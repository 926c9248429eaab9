/*
 * Checks the sound table and the manager that plays from it. Some tests feed small JSON texts
 * straight to the table reader and look at the sounds and errors it returns; others create a
 * manager in a headless world, play by name and compare with what the recording backend heard. One
 * test reads the game's sources from disk, so it needs the source tree at run time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "AudioWorld.h"
#include "audio/AudioManager.h"
#include "core/FlowAudioLink.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/testing/TestPaths.h"

namespace {

// The manager builds its table and channels inside AddComponent, so callers inspect the result
// without stepping the world first.
AudioManager* Manager(const char* name = "AudioManager") {
    return engine::GameObject::Create(name)->AddComponent<AudioManager>();
}

// Returns the entries that survived; faults are added to the caller's list, which a test has to
// clear before reading again.
std::vector<Sound> Read(const std::string& text, std::vector<engine::LoadError>& errors) {
    std::vector<Sound> out;
    AudioManager::ReadTable(text, "sounds.json", out, errors);
    return out;
}

}  // namespace

TEST(AudioManager, TheTableLoadsCleanlyWithAChannelPerSound) {
    AudioWorld w;
    AudioManager* m = Manager();
    EXPECT_EQ(w.world.loadErrorCount(), 0);
    ASSERT_GE(m->sounds.size(), 30u);
    for (const Sound& s : m->sounds) {
        ASSERT_NE(s.source, nullptr) << s.name;
        EXPECT_EQ(s.source->clip(), s.clip) << s.name;
        EXPECT_EQ(s.source->volume(), s.volume) << s.name;
        EXPECT_EQ(s.source->pitch(), s.pitch) << s.name;
        EXPECT_FALSE(s.source->isPlaying()) << s.name << " must wait to be played";
    }
    // Together with the loop above, equal counts show that no channel is left over without a
    // sound.
    EXPECT_EQ(m->gameObject().GetComponents<engine::AudioSource>().size(), m->sounds.size());
}

// Every name the game plays through the manager must be in the table, or the sound is silently lost.
TEST(AudioManager, EveryNameTheGamePlaysIsInTheTable) {
    AudioWorld w;
    AudioManager* m = Manager();
    // These are checked whatever the search below finds, and the set keeps a name used in several
    // files from being reported twice.
    std::set<std::string> names = {"UIclick", "NewGame", "Continue", "Lock", "LevelUp", "TavernExit", "Teleport"};
    // Calls in the files that reach the manager: `->Play("Name")` and the button helper's `PlayNamed("Name")`.
    auto collect = [&names](const std::string& body, const std::string& opener) {
        // The search resumes one character past the last match, and since that happens in the loop
        // header, the continue below still moves on.
        for (size_t at = body.find(opener); at != std::string::npos; at = body.find(opener, at + 1)) {
            // An animator's Play names a state, not a sound.
            const size_t line = body.rfind('\n', at);
            // Takes only the text from the start of the line up to the call; on the first line of
            // a file there is no newline to find, so it starts at 0.
            const std::string before = body.substr(line == std::string::npos ? 0 : line, at - (line == std::string::npos ? 0 : line));
            // Leaving off the first letter matches both "Animator" and "animator".
            if (before.find("nimator") != std::string::npos) continue;
            // For ->Play("Lock") the opener is 8 characters long, so the name runs from at + 8 to
            // the closing quote at at + 12.
            const size_t from = at + opener.size(), to = body.find('"', from);
            if (to != std::string::npos) names.insert(body.substr(from, to - from));
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::TestPaths::SourceRoot() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        if (body.find("AudioManager") == std::string::npos && body.find("FlowAudioLink") == std::string::npos) continue;
        collect(body, "->Play(\"");
        collect(body, "PlayNamed(\"");
    }
    // Gathers every missing name first, so one failed run lists them all.
    std::vector<std::string> missing;
    for (const std::string& n : names)
        if (!m->Find(n)) missing.push_back(n);
    EXPECT_TRUE(missing.empty()) << "not in data/audio/sounds.json: " << ::testing::PrintToString(missing);
}

TEST(AudioManager, PlayStartsTheNamedSoundOnItsOwnChannelOnce) {
    AudioWorld w;
    AudioManager* m = Manager();
    ASSERT_EQ(AudioManager::Instance.Get(), m);
    m->Play("UIclick");
    m->Play("Lock");
    // Comparing the whole list also fails if a sound is played twice or in another order.
    EXPECT_EQ(w.heard.Played(), (std::vector<std::string>{"UIclick", "Lock"}));
    const auto& r = w.heard.records().front();
    EXPECT_EQ(r.source, "AudioManager");
    EXPECT_FALSE(r.loop);
    EXPECT_EQ(r.volume, m->Find("UIclick")->volume);
    EXPECT_TRUE(m->Find("UIclick")->source->isPlaying());
    EXPECT_FALSE(m->Find("Continue")->source->isPlaying());

    // The level triggers reach it through their link.
    ASSERT_EQ(FlowAudioLink::Current(), m);
    FlowAudioLink::Current()->Play("Teleport");
    EXPECT_TRUE(w.heard.WasPlayed("Teleport"));
}

TEST(AudioManager, UnknownAndWrongCaseNamesAreLoggedAndSilent) {
    AudioWorld w;
    AudioManager* m = Manager();
    // Each name but the last two is a near miss of UIclick, by case or by a trailing space, so a
    // lookup that ignored either would play a sound here.
    for (const char* name : {"uiclick", "UICLICK", "UIclick ", "NoSuchSound", ""}) {
        m->Play(name);
        EXPECT_TRUE(w.world.log().Contains(std::string("Could not find sound with sign: ") + name)) << name;
    }
    EXPECT_TRUE(w.heard.Played().empty());
    EXPECT_EQ(w.heard.PlayingCount(), 0);
}

TEST(AudioManager, ASecondManagerSetsUpThenGoesAndTheFirstKeepsPlaying) {
    AudioWorld w;
    AudioManager* first = Manager();
    AudioManager* second = Manager("AudioManager again");
    EXPECT_EQ(second->sounds.size(), first->sounds.size()) << "its table is still built in that call";
    EXPECT_EQ(AudioManager::Instance.Get(), first);
    EXPECT_EQ(FlowAudioLink::Current(), first);
    // The second manager's object is still there until this step; only then does the search by
    // name come back empty.
    w.world.Step();
    EXPECT_EQ(engine::GameObject::Find("AudioManager again"), nullptr);
    EXPECT_EQ(first->gameObject().scene(), &w.world.world().PersistentScene());

    // Unloading the active scene would take the first manager along if it had stayed there instead
    // of in the persistent scene.
    w.world.world().UnloadScene(w.world.world().ActiveScene());
    ASSERT_EQ(AudioManager::Instance.Get(), first);
    AudioManager::Instance->Play("NewGame");
    EXPECT_TRUE(w.heard.WasPlayed("NewGame"));

    // No step follows, so both the instance and the link must be cleared during the destruction
    // itself.
    engine::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(AudioManager::Instance.Get(), nullptr);
    EXPECT_EQ(FlowAudioLink::Current(), nullptr);
}

TEST(SoundTable, FaultyEntriesNameTheFileAndPathAndTheRestLoad) {
    AudioWorld w;
    struct Case {
        const char* entry;
        const char* path;
        const char* says;
    };
    // Each entry is placed between two good ones, at index 1, which is why every expected path
    // starts with $.sounds[1].
    const Case cases[] = {
        {R"({"name": "A", "volume": 1})", "$.sounds[1].clip", "no clip"},
        {R"({"name": "A", "clip": "NoSuchClip"})", "$.sounds[1].clip", "NoSuchClip"},
        {R"({"name": "A", "clip": "Lock", "volume": 1.5})", "$.sounds[1].volume", "between 0 and 1"},
        {R"({"name": "A", "clip": "Lock", "volume": -0.1})", "$.sounds[1].volume", "between 0 and 1"},
        {R"({"name": "A", "clip": "Lock", "volume": "loud"})", "$.sounds[1].volume", "a number"},
        {R"({"name": "A", "clip": "Lock", "pitch": 0})", "$.sounds[1].pitch", "above 0"},
        {R"({"name": "A", "clip": "Lock", "pitch": -1})", "$.sounds[1].pitch", "above 0"},
        {R"({"clip": "Lock"})", "$.sounds[1].name", "name"},
        {R"({"name": "A", "clip": "Lock", "group": "Loud"})", "$.sounds[1].group", "group"},
        {R"("Lock")", "$.sounds[1]", "object"},
    };
    for (const Case& c : cases) {
        std::vector<engine::LoadError> errors;
        // "Last" has volume 0, the lowest value allowed, so it also shows that the limit itself is
        // accepted.
        const std::string text = std::string(R"({"sounds": [{"name": "Ok", "clip": "UIclick"}, )") + c.entry +
                                 R"(, {"name": "Last", "clip": "Lock", "volume": 0, "pitch": 3}]})";
        std::vector<Sound> sounds = Read(text, errors);
        ASSERT_EQ(errors.size(), 1u) << c.entry;
        EXPECT_EQ(errors[0].file, "sounds.json");
        EXPECT_EQ(errors[0].path, c.path) << c.entry;
        EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << errors[0].message;
        // The faulty entry is dropped whole, and reading goes on to the one after it.
        ASSERT_EQ(sounds.size(), 2u) << c.entry;
        EXPECT_EQ(sounds[0].name, "Ok");
        EXPECT_EQ(sounds[1].name, "Last");
    }

    std::vector<engine::LoadError> errors;
    // Text that doesn't parse yields no sounds at all, and the error's path gives a line, as there
    // is no entry to point to.
    EXPECT_TRUE(Read(R"({"sounds": [}})", errors).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].path.find("line"), std::string::npos) << "a syntax error names where";
    errors.clear();
    // Valid JSON with the wrong key is reported under the key that was expected, not the one
    // found.
    Read(R"({"sound": []})", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path, "$.sounds");
}

TEST(SoundTable, ARepeatedNameWarnsAndTheFirstWins) {
    AudioWorld w;
    std::vector<engine::LoadError> errors;
    // The two entries differ in clip and volume, so the values checked below tell which one was
    // kept.
    std::vector<Sound> sounds = Read(R"({"sounds": [
        {"name": "Lock", "clip": "Lock", "volume": 0.4, "group": "Effects"},
        {"name": "Lock", "clip": "UIclick", "volume": 0.9}]})",
                                     errors);
    // A repeat goes to the log as a warning and leaves the error list empty.
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].volume, 0.4f);
    EXPECT_EQ(sounds[0].clip->name, "Lock");
    EXPECT_EQ(sounds[0].group, engine::AudioGroup::Effects);
    EXPECT_TRUE(w.world.log().Contains("sounds.json: $.sounds[1]: sound \"Lock\" is listed again"));
}

TEST(SoundTable, AMissingTableIsALoadErrorAndTheGameRunsSilent) {
    engine::HeadlessWorld::Options options;
    // The data root is a new temporary folder without a sound table in it.
    options.dataRoot = engine::TestPaths::MakeTempDir("eh-no-sounds");
    {
        // The inner block ends the world's life before remove_all deletes the folder it was given
        // as its data root.
        engine::HeadlessWorld world(options);
        // AudioWorld builds its world with default options, so this test sets up its own and
        // chooses the recording backend by hand.
        engine::Audio::UseNullBackend();
        AudioManager* m = Manager();
        EXPECT_EQ(world.loadErrorCount(), 1);
        ASSERT_NE(world.lastError(), nullptr);
        EXPECT_EQ(world.lastError()->file, "audio/sounds.json");
        EXPECT_TRUE(m->sounds.empty());
        // With no entries loaded, a known name takes the same path as an unknown one: a log line
        // and no sound.
        m->Play("UIclick");
        EXPECT_TRUE(world.log().Contains("Could not find sound with sign: UIclick"));
    }
    std::filesystem::remove_all(options.dataRoot);
}
