/*
 * Connects the board, the quay and the offers through their events, so that a boat which completes
 * on the board goes to the quay. The constructor makes what outlasts a level, and Load swaps the
 * level itself and fetches its board and quay. Tests then slide boats and step the world until
 * neither board nor quay is busy. ClipLog puts a short blip in the place of each sound and notes,
 * frame by frame, which of the named clips have begun.
 */
#include "PuzzleRig.h"

#include "core/AudioManager.h"
#include "core/PoolScript.h"
#include "core/camera/CameraController.h"
#include "core/level/LevelObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Camera.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "scenes/Sounds.h"
#include "scenes/harbour/BoardTemplates.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/harbour/LevelLoader.h"

std::vector<ItemColor> Colors(std::string_view initials) {
    std::vector<ItemColor> colors;
    for (const char initial : initials) {
        // Takes the first palette colour whose name starts with the letter. A letter without a
        // match, such as '-', becomes colourless.
        const auto color = std::ranges::find(c_ItemPalette, initial, [](ItemColor each) { return NameOf(each)[0]; });
        colors.push_back(color != c_ItemPalette.end() ? *color : ItemColor::colorless);
    }
    return colors;
}

LevelFile::Boat MakeBoat(char id, Int2 at, Facing facing, int length, char color, std::string_view passengers) {
    // Colors returns one entry per letter, so there is a front to take even for an unknown letter.
    return {std::string(1, id), at, facing, length, Colors({&color, 1}).front(), false, Colors(passengers)};
}

LevelFile MakeLevel(std::vector<LevelFile::Boat> boats) {
    return {.size = {8, 8}, .openSlots = 4, .boats = std::move(boats)};
}

PuzzleRig::PuzzleRig(WorldSetup setup) : TestWorld(std::move(setup)) {
    camera = Make<Camera>([](Camera& lens) {
        lens.m_FitAspect = HarbourView::c_FitAspect;
        lens.m_NearPlane = HarbourView::c_NearPlane;
        lens.m_FarPlane = HarbourView::c_FarPlane;
        lens.Object().Add<CameraController>();
    });
    Make<PoolScript>(Harbour::AddPuzzlePools);
    // The offers get a root of their own outside the level, so unloading a level leaves them in
    // place.
    Instantiate(Template("Scene", [this](SceneObject& root) { offers = Harbour::AddOffers(root); }));

    // The handlers read board and quay when an event fires, so they serve whichever level was
    // loaded last.
    GridItem::OnComplete.Subscribe([this](GridItem& boat) { quay->AddContainer(*boat.Object().Get<Container>()); });
    GridManager::OnItemMove.Subscribe([this](GridItem&) {
        ++boardMoves;
        board->TryDispenseItems();
    });
    GridManager::OnComplete.Subscribe([this] { ++wins; });
    SlotsManager::OnFail.Subscribe([this] { ++fails; });
}

void PuzzleRig::Load(const LevelFile& file) {
    // There is no level to unload on the first call. Later the old one has to go before StartLevel
    // asks for the current board and quay.
    if (level) level->UnloadLevel({}, true);
    level = Instantiate<Kestrune::Core::LevelObject>(Harbour::LevelTemplate("Level", file));
    camera->Object().Get<CameraController>()->SetCameraProperties(*level->m_LevelCameraPlacement, level->m_CameraFOV,
                                                                  true, 0);
    StartLevel();
    RunFrames();
}

// Needs the level in the world, since it looks up the instances that came with it. The quay draws
// the shown colours after its own set-up, and the passenger offer needs that map, so the offers
// come last.
void PuzzleRig::StartLevel() {
    board = GridManager::Instance();
    quay = SlotsManager::Instance();
    board->Initialize();
    quay->Initialize();
    shownColors = quay->SetupRandomColors();
    offers->m_Passengers->Initialize(levelNumber, shownColors);
    offers->m_Coins->Initialize(levelNumber);
}

// Boats are found by their one-letter name. The result is null for a boat that is gone, so a
// caller that goes on to use it must know that the boat is there.
Ref<GridItem> PuzzleRig::Boat(char id) const {
    const Ref<SceneObject> boat = level->Object().Find({&id, 1});
    return boat ? boat->Get<GridItem>() : nullptr;
}

void PuzzleRig::Play(std::string_view ids) {
    for (const char id : ids) {
        Slide(id);
        Settle();
    }
}

// Asks the quay which colours its boats lack, lets the board find boats that carry them, and has
// the quay pull them over. The answer comes from the sources found, before anyone has landed.
bool PuzzleRig::UseMagnet() {
    ByColor<int> required = quay->GetRequiredItemColorsInBoats();
    const PassengerSources sources = board->GetGridItemSourceContainers(required);
    quay->PullItemsToStationBoats(sources);
    return !sources.empty();
}

void PuzzleRig::ClaimExtraBoat() {
    // Handed over first, while the offer's field still refers to this boat.
    quay->AddExtraPassengersContainer(*offers->m_Passengers->m_ExtraPassengersContainer);
    offers->m_Passengers->ExtraPassengersRVClaimed();
}

// A world that never comes to rest fails the test here, but the test goes on.
void PuzzleRig::Settle() {
    EXPECT_TRUE(RunUntil([this] { return !IsBusy(); }));
}

// Counts the active objects of a pool. The name must be that of an existing pool.
int PuzzleRig::Flying(std::string_view poolName) const {
    const auto& pools = PoolScript::Instance()->SpawnDetailsList;
    const auto pool =
        std::ranges::find(pools, poolName, [](const auto& row) { return std::string_view(row.Template.Name()); });
    return static_cast<int>(std::ranges::count_if(pool->PooledObjects, &SceneObject::IsActive));
}

std::string PuzzleRig::Initials(const std::vector<Ref<Item>>& passengers) const {
    std::string initials;
    for (const Ref<Item>& passenger : passengers) {
        // Passengers wear the shown colour, so the map is searched backwards for the file's
        // colour. If red is shown as blue, a blue passenger reads as 'r'. A colour outside the map
        // gives '?'.
        const auto entry = std::ranges::find(shownColors, passenger->m_Color, &ColorMap::value_type::second);
        initials += entry != shownColors.end() ? NameOf(entry->first)[0] : '?';
    }
    return initials;
}

using Kestrune::Core::AudioManager;

ClipLog::ClipLog(PuzzleRig& rig, std::vector<std::string> names) : m_Rig(rig), m_Names(std::move(names)) {
    Waveform blip;
    blip.samples.assign(blip.sampleRate / 60, 1);  // Over before a clip can be played again.
    // The manager gets a row for each name in the game's table, so other sounds can be asked for
    // as well.
    rig.Make<AudioManager>([&](AudioManager& audio) {
        for (const AudioManager::AudioClipData& row : ClipTable())
            audio.m_AudioClips.push_back({row.Name, AudioClip(blip)});
    });
    AudioManager::SetSoundOn(true);
    Listen();       // Makes each clip's source, which can play from the next frame on,
    rig.Run(0.1f);  // and once the least gap between two plays of a clip has gone by.
    m_Start = rig.Now();
}

// The setting is static and would otherwise stay on after this log.
ClipLog::~ClipLog() { AudioManager::SetSoundOn(false); }

void ClipLog::Listen() {
    for (const std::string& name : m_Names) {
        const bool isPlaying = AudioManager::IsPlaying(name);
        // Only the change from silent to playing counts, so a clip that sounds over several frames
        // is noted once.
        if (isPlaying && !m_IsPlaying[name]) m_Heard.emplace_back(name, m_Rig.Now() - m_Start);
        m_IsPlaying[name] = isPlaying;
    }
}

void ClipLog::Run(float seconds) {
    Listen();
    // Rounded, because the division of two floats can fall just short of a whole number of frames.
    // Listening after each frame catches a blip of a sixtieth of a second.
    for (int frame = 0; frame < std::lround(seconds / m_Rig.m_StepTime); ++frame) {
        m_Rig.RunFrames();
        Listen();
    }
}
