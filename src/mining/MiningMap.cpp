/*
 * Turns the local user's mining details into the mine that the scene shows: the details feed the
 * model, the model and the prop definitions give the props, and the ladder then takes its cell
 * from the model. Awake runs that chain once and ties it to the profile's change event, so a later
 * change replays it in the same order. Digs go the other way, out to the server, and a success is
 * announced through OnCellContentChanged.
 */
#include "mining/MiningMap.h"

#include "backend/core/GameSparksManager.h"
#include "backend/wrappers/Mine.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "mining/MiningInputController.h"
#include "mining/MiningMapView.h"

namespace Stonefray {
namespace {

/// Never cleared: a map that has gone reads as none.
thread_local Ref<MiningMap> s_instance;

} // namespace

void MineLadder::Awake() {
    if (!MapView)
        MapView = Scenes::Find<MiningMapView>(Search::IncludeInactive);
}

void MineLadder::OnMiningInputTapped() {
    if (MapView)
        MapView->PlayerActivatedLadder(CellX, CellZ);
}

MiningMap* MiningMap::Instance() {
    return s_instance.Get();
}

void MiningMap::Awake() {
    s_instance = this;
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    const GameSparksManager* session = GameSparksManager::Instance();
    // The profile's details are overwritten only without a logged-in session; with one, those
    // already there stand.
    if (!session || !session->IsLoggedIn()) {
        std::vector<MiningBlock> blocks;
        for (const Block& block : MapBlocks)
            blocks.push_back({block.spawn_chance, block.stamina_cost});
        // In place: the model keeps reading the profile's details.
        user.m_MiningMap = MiningMapDetails(MapWidth, MapDepth, blocks);
    }
    user.OnMiningMapChanged.Add(this, &MiningMap::OnMapChanged);
    // Called by hand so that the map is built from the details present now, not first at the next
    // change event.
    OnMapChanged(user);
}

void MiningMap::OnDestroy() {
    StonefrayUser::GetLocalUser().OnMiningMapChanged.RemoveAll(this);
}

void MiningMap::OnMapChanged(StonefrayUser& user) {
    m_model.OnMapChanged(user.m_MiningMap);
    m_props = PropGenerator::Generate(m_model, PropDefinitionSet.Get());
    PlaceLadder();
    if (MiningInputController* input = Scenes::Find<MiningInputController>(Search::IncludeInactive))
        input->SetCameraClampCoordinates();
}

void MiningMap::PlaceLadder() {
    if (!m_ladder)
        m_ladder = Scenes::Find<MineLadder>(Search::IncludeInactive);
    // A ladder already in the scene, even an inactive one, wins over the template, and later map
    // changes reuse whichever was taken.
    if (!m_ladder && LadderTemplate)
        m_ladder = Instantiate(LadderTemplate.Get(), &Owner())->GetComponent<MineLadder>();
    const GridNode cell = m_model.LadderCell();
    if (m_ladder) {
        if (const MiningMapView* view = Scenes::Find<MiningMapView>(Search::IncludeInactive))
            m_ladder->Owner().SetPosition(view->GetCellWorldPosition(cell.x, cell.z));
        m_ladder->CellX = cell.x;
        m_ladder->CellZ = cell.z;
        // This has to follow PropGenerator::Generate, which replaces m_props: clearing the cell
        // any earlier would be lost.
        m_props.ClearPropFromCell(cell.x, cell.z);
    }
}

void MiningMap::MineCell(int cellX, int cellZ, Callback<bool, const PlayerRewardUpdate&> onComplete,
                         Callback<> onSoftError) {
    const int original = static_cast<int>(m_model.GetOriginalCellContent(cellX, cellZ));
    BackendWrapper::Mine::Dig(
        cellX, cellZ,
        Callback<BackendWrapper::Mine::DigResult, const PlayerRewardUpdate&>(
            this,
            [this, cellX, cellZ, onComplete](BackendWrapper::Mine::DigResult result, const PlayerRewardUpdate& reward) {
                if (result == BackendWrapper::Mine::DigResult::DigSuccess) {
                    Log::Info("dug {}, {}", cellX, cellZ);
                    // Listeners hear of the dig before the caller's onComplete runs.
                    OnCellContentChanged(cellX, cellZ);
                    return onComplete(true, reward);
                }
                Log::Info("failed to dig...");
                onComplete(false, reward);
            }),
        original, std::move(onSoftError));
}

} // namespace Stonefray
