// Start-up, the store, and loading a level.

#include "modes/GameManager.h"

#include <utility>

#include "core/InputManager.h"
#include "core/camera/CameraController.h"
#include "core/data/SaveLoadManager.h"
#include "core/level/LevelManager.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "screens/KRUProjectDebugger.h"
#include "screens/UIManager.h"
#include "services/LoadingScene.h"
#include "services/ReviewPromt.h"
#include "services/SDKManager.h"
#include "services/analytics/SDKEventManager.h"
#include "widgets/rewards/FloatingMoney3D.h"
#include "widgets/toasts/InGameMessageManager.h"
#include "widgets/tutorial/TutorialManager.h"

namespace Kestrune::Core {

namespace {

constexpr float c_FlightCameraDistance = 5;
constexpr char c_SaveFailedMessage[] = "Your progress can't be saved";

}  // namespace

void GameManager::OnCreated() {
    Manager::OnCreated();
    if (IsRejected()) return;
    LoadingScene::OnSceneLoadStatusChange.Subscribe(this, &GameManager::OnLoadingShown);
}

// Each subscription made here has its counterpart in OnDisabled, so an event added to one has to
// be added to the other.
void GameManager::OnEnabled() {
    UIManager& ui = *m_UIManager;
    ui.OnDirectRestart.Subscribe(this, &GameManager::OnDirectRestart);
    ui.OnRestart.Subscribe(this, &GameManager::OnRestart);
    ui.OnSettingsChanged.Subscribe(this, &GameManager::OnSettingsChanged);
    // Lambdas, because OnNextLevel is overloaded and its bare name would be ambiguous. The plain
    // event ends in a multiplier of 1 unless a mode overrides it.
    ui.OnNextLevel.Subscribe(this, [this] { OnNextLevel(); });
    ui.OnNextLevelWithMultiplier.Subscribe(this, [this](int multiplier) { OnNextLevel(multiplier); });
    ui.OnSettingsActive.Subscribe(this, &GameManager::OnSettingsActive);
    ui.OnLevelStartFromMainMenu.Subscribe(this, &GameManager::LevelStartFromMainMenu);
    ui.OnRevive.Subscribe(this, &GameManager::OnRevive);
    ui.OnOpenMainMenu.Subscribe(this, [this](bool isBuildingSequence) { OpenMainMenuMenu(isBuildingSequence); });
    ui.OnOpenMainMenuRewarded.Subscribe(this, &GameManager::OpenMainMenuMenuWithRewards);

    KRUProjectDebugger& debugger = *m_KRUProjectDebugger;
    debugger.OnDebugNextLevel.Subscribe(this, &GameManager::DebugNextLevel);
    debugger.OnDebugPreviousLevel.Subscribe(this, &GameManager::DebugPreviousLevel);
    debugger.OnDebugAddRemoveCoin.Subscribe(this, &GameManager::DebugAddRemoveCoin);
    debugger.Initialize();
}

void GameManager::OnDisabled() {
    // Takes any number of events, of different types, and drops this listener from each.
    const auto leave = [this](auto&... events) { (events.Unsubscribe(this), ...); };
    // The screens may already be gone when this is disabled, so both references are tested here,
    // unlike in OnEnabled.
    if (UIManager* ui = m_UIManager.Get()) {
        leave(ui->OnDirectRestart, ui->OnRestart, ui->OnSettingsChanged, ui->OnNextLevel, ui->OnNextLevelWithMultiplier,
              ui->OnSettingsActive, ui->OnLevelStartFromMainMenu, ui->OnRevive, ui->OnOpenMainMenu,
              ui->OnOpenMainMenuRewarded);
    }
    if (KRUProjectDebugger* debugger = m_KRUProjectDebugger.Get()) {
        leave(debugger->OnDebugNextLevel, debugger->OnDebugPreviousLevel, debugger->OnDebugAddRemoveCoin);
    }
}

// The store comes first, since the settings, the tutorial test and the level are all read from it.
// Input stays off until StartLevel turns it on.
void GameManager::Initialize() {
    LoadGameData();
    m_SDKManager->Initialize();
    m_UIManager->SetSettingsData(m_GameData->Get<SettingsData>("settingsData"));
    m_UIManager->Initialize(GetLevelIndex() <= m_TutorialLevel, *m_GameData);
    SetInputEnabled(false);
    GetWorld().GetInput().SetMultiTouch(false);
    GetWorld().SetTargetFrameRate(m_TargetFrameRate);
    // Set before the level is started: StartLevel runs within the next call and moves the state on
    // to Started, which this line would otherwise undo.
    m_GameState = GameState::PreStart;
    StartStoredLevel();
}

void GameManager::LoadGameData() {
    m_GameData = std::make_unique<Data::Editable::GameData>(m_SaveLoadManager->LoadGameData());
    // Replaces whatever version the store was saved with; the change reaches the disk with the
    // next save.
    m_GameData->Set("version", "v" + Application::Version());
}

// A standard exception ends here, so callers carry on with the progress still in memory.
void GameManager::SaveGameData() {
    try {
        m_SaveLoadManager->SaveGameData(m_GameData->GetData());
        // A success rearms the message: the next failure after it is told again.
        m_IsSaveFailing = false;
    } catch (const std::exception& failure) {
        Log::Error("Could not save the game: {}", failure.what());
        // Once, not at every save: a full disk fails them all.
        if (!std::exchange(m_IsSaveFailing, true)) TellSaveFailed();
    }
}

// The saves of the start-up fail under the loading overlay: a toast there would end before the player could see it.
void GameManager::TellSaveFailed() {
    // Under the overlay the message is only noted, and OnLoadingShown calls this again once the
    // overlay has gone.
    m_IsSaveFailureToTell = m_IsLoadingShown;
    if (!m_IsLoadingShown) InGameMessageManager::ShowMessage(c_SaveFailedMessage);
}

void GameManager::OnLoadingShown(bool isShown) {
    // Stored before TellSaveFailed is called, which reads it: with the old value the message would
    // be put off again.
    m_IsLoadingShown = isShown;
    // Not when a save has succeeded since.
    if (!isShown && std::exchange(m_IsSaveFailureToTell, false) && m_IsSaveFailing) TellSaveFailed();
}

void GameManager::OnFocusChanged(bool hasFocus) {
    // Focus can change before the store is loaded, and then there is nothing to update.
    if (!m_GameData) return;
    // The order matters: the total is worked out from the old m_FocusTime, then the count
    // restarts, then the store is saved. With 100 stored, focus gained at 20 and lost at 50, it
    // becomes 130. Gaining focus only restarts the count, which leaves the time away out of the
    // total.
    if (!hasFocus) m_GameData->Set("playTime", GetPlayTime());
    m_FocusTime = Now();
    if (!hasFocus) SaveGameData();
}

float GameManager::GetPlayTime() const {
    return static_cast<float>(m_GameData->Get<float>("playTime") + Now() - m_FocusTime);
}

Data::PlayerActionsData GameManager::GetPlayerActionsData() const {
    return m_GameData->Get<Data::PlayerActionsData>("playerActionsData");
}

const std::vector<PowerUpData>& GameManager::GetPowerUpData() const {
    return m_GameData->Get<std::vector<PowerUpData>>("powerUpData");
}

// The field has to hold an int. The sum saturates, so a huge amount can't wrap a balance round to
// a negative number.
void GameManager::AddToStored(std::string_view fieldName, int amount) {
    m_GameData->Set(fieldName, SaturatingAdd(m_GameData->Get<int>(fieldName), amount));
}

void GameManager::AddCoin(int amount) {
    AddToStored("softCurrency", amount);
    if (m_SDKEventManager) m_SDKEventManager->SetSoftCurrencyData(GetSoftCurrency());
    SaveGameData();
}

void GameManager::RemoveCoin(int amount) {
    // Negated by a saturating multiplication, because the lowest int has no positive counterpart.
    // With 30 coins, removing 50 gives -20, which is raised to 0.
    const int coins = std::max(SaturatingAdd(GetSoftCurrency(), SaturatingMultiply(amount, -1)), 0);
    m_GameData->Set("softCurrency", coins);
    Data::PlayerActionsData actions = GetPlayerActionsData();
    actions.coinsSpent = SaturatingAdd(actions.coinsSpent, amount);
    // The actions were fetched by value, so the changed copy has to be put back.
    m_GameData->Set("playerActionsData", actions);
    m_UIManager->SetLevelSoftCurrency(coins);
    if (m_SDKEventManager) m_SDKEventManager->SetSoftCurrencyData(coins);
    SaveGameData();
}

void GameManager::OnSettingsChanged(SettingsData settingsData) {
    m_GameData->Set("settingsData", settingsData);
    SaveGameData();
}

void GameManager::StartStoredLevel() { InitializeLevel(false, true, CameraController::c_NoOverride); }

// StartLevel is virtual, so a mode that overrides it has its own version run once the level is
// there.
void GameManager::InitializeLevel(bool isReload, bool isInstant, float overrideLerpDuration) {
    LoadLevel([this] { StartLevel(); }, isReload, isInstant, overrideLerpDuration);
}

// A reload keeps the current level and skips OnLevelLoaded, so neither the hard level pop-up nor
// the camera is touched. It completes even without a level manager, whereas a fresh load without
// one does nothing more and `onComplete` is not called.
void GameManager::LoadLevel(const Action& onComplete, bool isReload, bool isInstant, float overrideLerpDuration) {
    m_UIManager->CloseSkipButton();
    if (isReload) {
        if (m_LevelManager) m_LevelManager->ReloadLevel();
        Invoke(onComplete);
    } else if (m_LevelManager) {
        // Captures by reference, so the level manager has to call it before LoadLevel returns;
        // kept for later, it would refer to arguments that are gone.
        const Action onLoaded = [&] {
            OnLevelLoaded(overrideLerpDuration);
            Invoke(onComplete);
        };
        m_LevelManager->LoadLevel(GetLevelIndex(), m_SubLevel, onLoaded, isInstant);
    }
}

// Called only from LoadLevel's callback, where the level manager is known to exist. A level
// without a camera placement leaves the camera as it was.
void GameManager::OnLevelLoaded(float overrideLerpDuration) {
    if (m_LevelManager->m_CurrentLevel->m_IsHardLevel) m_UIManager->ShowHardLevelPopUp();
    const LevelObject& level = *m_LevelManager->GetCurrentLevelObject();
    if (level.m_LevelCameraPlacement && m_CameraController) {
        m_CameraController->SetCameraProperties(*level.m_LevelCameraPlacement, level.m_CameraFOV, false,
                                                overrideLerpDuration);
    }
}

// This version reports true even when there is no level manager; a mode may override it and answer
// otherwise.
bool GameManager::ReloadLevel() {
    if (m_LevelManager) m_LevelManager->ReloadLevel();
    return true;
}

// Reached after a fresh load and after a reload alike, so whatever belongs to a single attempt,
// such as the level's currency, is reset here.
void GameManager::StartLevel() {
    m_LevelCurrency = 0;
    SetInputEnabled(true);
    ShowLevelNumber();
    m_UIManager->OpenAllPanels();
    m_GameState = GameState::Started;
    m_IsLevelInPlay = true;
}

void GameManager::ShowLevelNumber() {
    // Without a level manager or a current level, the level is shown as not hard.
    const GameLevel* level = m_LevelManager ? m_LevelManager->m_CurrentLevel : nullptr;
    m_UIManager->SetLevelText(GetLevelIndex(), level && level->m_IsHardLevel, false, 0, 1);
}

void GameManager::StopTutorial() {
    if (const auto overlay = m_TutorialManager()) overlay->StopAll();
}

void GameManager::SetInputEnabled(bool isEnabled) {
    if (m_InputManager) m_InputManager->SetEnabled(isEnabled);
}

void GameManager::FlyCoins(int count, Vec3 from, bool isWorldSpace, bool isFrontPlane) {
    // Without an instance the coins simply don't fly; no balance is changed here either way.
    if (const auto flights = m_FloatingMoney3D()) {
        flights->Create3DFloatingMoneyCall(count, from, isWorldSpace, 0, isFrontPlane, {}, c_FlightCameraDistance);
    }
}

// This accessor and the two below look their object up at each call instead of keeping it, so a
// caller should test the result, as StopTutorial and FlyCoins do.
Ref<TutorialManager> GameManager::m_TutorialManager() const { return TutorialManager::Instance(); }

Ref<FloatingMoney3D> GameManager::m_FloatingMoney3D() const { return FloatingMoney3D::Instance(GetWorld()); }

Ref<ReviewPromt> GameManager::m_ReviewPrompt() const { return ReviewPromt::Instance; }

}  // namespace Kestrune::Core
