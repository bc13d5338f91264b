/*
 * Shows the mine around the camera and carries out what the player taps in it. The map's cells are
 * drawn in pooled chunks of three layers (ground, content, shroud), made and recycled as the
 * camera's view of the ground moves. A grid of blocked cells feeds both the paths and a flood fill
 * from the last dug block, which decides what is visible, so it must be current before either is
 * used. A tap becomes a walk, then a dig whose result waits for a strike of the avatar, then a
 * refresh of the cells around it and the rewards that rise from it.
 */
#include "mining/MiningMapView.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "backend/wrappers/Mine.h"
#include "data/Identifiers.h"
#include "data/mine/MapUtils.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Translation.h"
#include "mining/DiggingPick.h"
#include "mining/MineCamera.h"
#include "mining/MineHud.h"
#include "mining/MineOutlines.h"
#include "mining/MineScreens.h"
#include "mining/MiningAvatar.h"
#include "mining/MiningInputController.h"
#include "mining/MiningMap.h"
#include "ui/screens/ScreenRegistry.h"

#include <cmath>

namespace Stonefray {

// Makes IsCellVisible answer yes for each cell on the map. Cells already drawn keep their look
// until their layer is filled again.
bool MiningMapView::DebugRevealMine = false;

namespace {

// Said as it stands, in every language: unlike the other refusals it has no term.
constexpr const char* CannotGetThere = "Cannot get there";

/// Why the dig cannot be, and when it can.
std::string OutOfStamina() {
    // The second line is added only when MineHud can name a next point; otherwise the text is the
    // bare refusal.
    std::string text = GetTranslation("TEXT_OUT_OF_STAMINA");
    if (const auto next = MineHud::NextPoint())
        text += "\n" + GetFormattedTranslation("TEXT_OUT_OF_STAMINA_NEXT", MineHud::CountdownText(next->first));
    return text;
}

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

// A test on the order of the CellContent values: Empty itself is left out, Quest_Item is the last
// let in. A new content that should be drawn as a block has to stand between the two.
bool ShowOnContentLayer(CellContent type) {
    return type > CellContent::Empty && type <= CellContent::Quest_Item;
}

/// The same yaw for the same cell of the same map, from a generator of its own: 0, 90 or 180 degrees, never 270.
float CellYaw(int x, int z, int seed, int width) {
    // Each cell of a map gets its own number: at width 40, cell (3, 2) gives the seed plus 83. The
    // sum is made in unsigned arithmetic, where a large seed wraps around instead of overflowing.
    std::uint64_t state = static_cast<std::uint32_t>(static_cast<unsigned>(x) + static_cast<unsigned>(seed) +
                                                     static_cast<unsigned>(width) * static_cast<unsigned>(z));
    // Neighbours along x differ by only 1, so without this mixing their turns would follow in a
    // plain 0, 90, 180 order.
    state += 0x9e3779b97f4a7c15ull;
    state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9ull;
    state = (state ^ (state >> 27)) * 0x94d049bb133111ebull;
    state ^= state >> 31;
    return 90.0f * static_cast<float>(state % 3);
}

// Where the ray's line crosses the level plane at `height`. From y = 10 with direction.y = -0.5 to
// height 0, the factor is 10 / 0.5 = 20, and 10 - 0.5 * 20 = 0. A level ray has no crossing, while
// one that points away from the plane gives a point behind its origin.
std::optional<Vector3> OnPlane(const Ray& ray, float height) {
    if (ray.direction.y == 0)
        return std::nullopt;
    return ray.origin + ray.direction * ((ray.origin.y - height) / -ray.direction.y);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

void MiningMapCell::Awake() {
    m_edges = GetComponent<MiningEdges>();
}

void MiningMapCell::Refresh() {
    if (m_edges)
        m_edges->RefreshContent(CellX, CellZ);
}

void MiningMapCell::OnHit() {
    PlaySound(HitSound.Get(), Owner().Position());
}

// The effect is placed by world position and not under the cell, so it can play on after the
// cell's object has been recycled.
void MiningMapCell::OnBroken() {
    PlaySound(BreakSound.Get(), Owner().Position());
    if (BreakParticleEffect)
        Instantiate(BreakParticleEffect.Get(), Owner().Position(), Quaternion(1, 0, 0, 0));
}

void MiningMapCell::OnMiningInputTapped() {
    if (MapView)
        MapView->PlayerMineCell(this, CellX, CellZ);
}

// The predicate tells the edges which cells lie out of bounds. Without a map that is each cell
// they ask about.
void MiningEdges::RefreshContent(int newX, int newZ) {
    const MiningMap* map = MiningMap::Instance();
    Refresh(newX, newZ,
            [map](int x, int z) { return !map || map->Model().GetCellContent(x, z) == CellContent::OutOfBounds; });
}

// Gathers what the other overload needs: whether this cell is out of bounds, and a test that is
// true for cells still hidden.
void ShroudedCell::SetupShroud(int worldCellX, int worldCellZ, const MiningMapView& mapView) {
    const MiningMap* map = mapView.Map();
    const bool wall = !map || map->Model().GetCellContent(worldCellX, worldCellZ) == CellContent::OutOfBounds;
    SetupShroud(worldCellX, worldCellZ, wall, [&](int x, int z) { return !mapView.IsCellVisible(x, z); });
}

// ---------------------------------------------------------------------------------------------------------------------

void MiningMapChunk::Init(const MiningMap& map, MiningMapView& view, int chunkX, int chunkZ, int widthCells,
                          int depthCells, float cellSize) {
    // The view, the chunk's place and its sizes are set first, because PopulateCell and Slot work
    // out cells and indices from them.
    m_view = &view;
    ChunkX = chunkX;
    ChunkZ = chunkZ;
    m_WidthCells = widthCells;
    m_DepthCells = depthCells;
    m_CellSize = cellSize;
    // Chunk 2 of 8 cells, each 1.5 wide, starts at 1.5 * 16 = 24.
    Owner().SetLocalPosition(
        {cellSize * static_cast<float>(chunkX * widthCells), 0, cellSize * static_cast<float>(chunkZ * depthCells)});
    const std::size_t cells = static_cast<std::size_t>(widthCells * depthCells);
    // Assigning drops the old references without recycling their objects, so a chunk that is used
    // again must have been through OnRecycled before.
    m_GroundCells.assign(cells, {});
    m_ContentCells.assign(cells, {});
    m_ShroudCells.assign(cells, {});
    for (int lx = 0; lx < widthCells; ++lx)
        for (int lz = 0; lz < depthCells; ++lz) {
            PopulateCell(Layer::Ground, lx, lz);
            PopulateCell(Layer::Content, lx, lz);
            PopulateCell(Layer::Shroud, lx, lz);
        }
    if (!m_PropSpawner)
        m_PropSpawner = Owner().GetComponent<PropSpawner>();
    if (m_PropSpawner) {
        // The props are asked for in cells of the whole map, not of the chunk: chunk 2 of 8 cells
        // covers 16 to 24.
        const int startX = chunkX * widthCells, startZ = chunkZ * depthCells;
        m_PropSpawner->SpawnProps(map.PropMap(), view, startX, startZ, startX + widthCells, startZ + depthCells);
    }
}

Ref<MiningMapCell>& MiningMapChunk::Slot(Layer layer, int localX, int localZ) {
    std::vector<Ref<MiningMapCell>>& cells = layer == Layer::Ground    ? m_GroundCells
                                             : layer == Layer::Content ? m_ContentCells
                                                                       : m_ShroudCells;
    // Cells lie row by row along x: in a chunk 8 wide, local cell (3, 2) has index 3 + 2 * 8 = 19.
    // The result is a reference, so callers can replace what the slot holds.
    return cells[static_cast<std::size_t>(localX + localZ * m_WidthCells)];
}

// Decides what one layer shows in one cell and replaces what was there. With nothing to show,
// `object` stays null, which empties the slot.
void MiningMapChunk::PopulateCell(Layer layer, int localX, int localZ) {
    MiningMapView& view = *m_view;
    const int x = ChunkX * m_WidthCells + localX, z = ChunkZ * m_DepthCells + localZ;
    const CellContent content = view.GetCellViewContent(x, z);
    GameObject* object = nullptr;
    switch (layer) {
    // The floor uses the template of an empty cell whatever the content is, so it already lies
    // there when a block above it goes.
    case Layer::Ground:
        if (content != CellContent::OutOfBounds)
            object = view.GetContentInstance(CellContent::Empty);
        break;
    // IsCellFound reaches one cell further than IsCellVisible, so blocks that border on the
    // visible cells are drawn as well.
    case Layer::Content:
        // The ladder stands in a hole of its own: no block is drawn around it, though the cell still counts as one.
        if (view.IsCellFound(x, z) && ShowOnContentLayer(content) && !view.IsLadderCell(x, z))
            object = view.GetContentInstance(content);
        break;
    case Layer::Shroud:
        if (!view.IsCellVisible(x, z))
            object = view.GetContentInstance(CellContent::NotVisible);
        break;
    }
    PutSceneObjectInCell(layer, object, localX, localZ, layer == Layer::Content);
    if (layer == Layer::Shroud && object)
        if (ShroudedCell* shroud = object->GetComponent<ShroudedCell>())
            shroud->SetupShroud(x, z, view);
}

void MiningMapChunk::PutSceneObjectInCell(Layer layer, GameObject* object, int localX, int localZ,
                                          bool randomRotation) {
    Ref<MiningMapCell>& slot = Slot(layer, localX, localZ);
    // The old object goes back before the slot is overwritten, since the slot is the chunk's only
    // hold on it. Clearing the slot next matters when no new object follows.
    if (slot)
        slot->Recycle();
    slot = {};
    if (!object)
        return;
    const int x = ChunkX * m_WidthCells + localX, z = ChunkZ * m_DepthCells + localZ;
    object->SetParent(&Owner(), false);
    // Objects stand at the middle of their cell: with cells 2 wide, local cell 3 is at 1 + 6 = 7.
    object->SetLocalPosition({m_CellSize * 0.5f + m_CellSize * static_cast<float>(localX), 0,
                              m_CellSize * 0.5f + m_CellSize * static_cast<float>(localZ)});
    // Only the yaw is replaced, and it comes from the cell's place in the map, so a block keeps
    // its turn when its chunk is recycled and filled again.
    if (randomRotation && m_view->Map()) {
        const MineMap& model = m_view->Map()->Model();
        const Vector3 euler = object->LocalEuler();
        object->SetLocalEuler({euler.x, CellYaw(x, z, model.MapSeed(), model.WidthCells()), euler.z});
    }
    // Slots hold MiningMapCell components, so a template's object needs one for the chunk to be
    // able to recycle it later.
    MiningMapCell* cell = object->GetComponent<MiningMapCell>();
    if (!cell)
        return;
    // Set before Refresh, which passes these coordinates on to the edges.
    cell->CellX = x;
    cell->CellZ = z;
    cell->MapView = m_view;
    cell->Refresh();
    slot = cell;
}

// Only the ground is filled here. RefreshDirtyCellViews follows with the shroud and content of
// whole chunks.
void MiningMapChunk::RefreshCell(int localX, int localZ) {
    PopulateCell(Layer::Ground, localX, localZ);
}

void MiningMapChunk::RefreshContent() {
    for (int lx = 0; lx < m_WidthCells; ++lx)
        for (int lz = 0; lz < m_DepthCells; ++lz)
            PopulateCell(Layer::Content, lx, lz);
}

void MiningMapChunk::RefreshShroud() {
    for (int lx = 0; lx < m_WidthCells; ++lx)
        for (int lz = 0; lz < m_DepthCells; ++lz)
            PopulateCell(Layer::Shroud, lx, lz);
}

void MiningMapChunk::RecycleCells(Layer layer) {
    for (int lx = 0; lx < m_WidthCells; ++lx)
        for (int lz = 0; lz < m_DepthCells; ++lz) {
            Ref<MiningMapCell>& slot = Slot(layer, lx, lz);
            if (slot)
                slot->Recycle();
            slot = {};
        }
}

// Hands back the cells and props but leaves the chunk's own object alone, so that the next Init
// starts with empty slots.
void MiningMapChunk::OnRecycled() {
    RecycleCells(Layer::Ground);
    RecycleCells(Layer::Content);
    RecycleCells(Layer::Shroud);
    if (m_PropSpawner)
        m_PropSpawner->DespawnProps();
}

// ---------------------------------------------------------------------------------------------------------------------

void MiningRewardIndicator::Show(int stackPos, Vector3 position, Sprite* iconImage, const std::string& countText,
                                 bool isNewItem) {
    // Indicators of one stack take turns: with a move time of 0.8 seconds, position 2 waits 1.6
    // seconds, just as long as positions 0 and 1 take to rise. Until then the alpha of 0 keeps it
    // unseen.
    m_showDelay = m_MoveTime * static_cast<float>(stackPos);
    m_duration = m_MoveTime;
    m_start = position;
    Owner().SetPosition(position);
    if (m_CountText) {
        // Pooled: a refusal may have made it smaller.
        if (!m_countFontSize)
            m_countFontSize = m_CountText->FontSize();
        m_CountText->SetFontSize(*m_countFontSize);
        m_CountText->SetText(isNewItem ? GetTranslation("LABEL_NEW") : countText);
    }
    if (m_IconImage) {
        m_IconImage->Owner().SetActive(iconImage != nullptr);
        m_IconImage->SetSprite(iconImage);
    }
    if (CanvasGroup)
        CanvasGroup->SetAlpha(0);
    for (const Ref<GameObject>& object : IsNewObjects)
        if (object)
            object->SetActive(isNewItem);
    // The text and icon have to be in place by now, because KeepInView measures them.
    m_time = 0;
    KeepInView();
}

void MiningRewardIndicator::ShowRefusal(Vector3 position, const std::string& reason) {
    // Show resets all that a pooled indicator may carry over from its last use; the refusal's own
    // duration must come after it, as Show sets the one for rewards.
    Show(0, position, nullptr, reason, false);
    m_duration = m_RefusalTime;
    if (m_CountText && m_RefusalFontSize > 0) {
        // Placed again from the cell, at the smaller size.
        m_CountText->SetFontSize(m_RefusalFontSize);
        // Show has already moved m_start to fit the text at its larger size, so that shift has to
        // be undone before measuring anew.
        m_start = position;
        Owner().SetPosition(position);
        KeepInView();
    }
}

namespace {
// Canvas units between the icon and the text, as the indicator's row lays them out, and kept clear at the edges.
constexpr float IconSpacing = 6;
constexpr float EdgeMargin = 20;

/// How far a span from `low` to `high` must move to lie between `min` and `max`, `margin` clear of each; to their
/// middle if it cannot fit.
float ShiftInto(float low, float high, float min, float max, float margin) {
    // With bounds 0 to 100 and a margin of 10, a span from 95 to 115 moves by 100 - 10 - 115 =
    // -25, and one from -5 to 15 by 15. A span from 0 to 90 needs 110 with its margins, so it is
    // centred: 50 - 45 = 5.
    if (high - low + margin * 2 >= max - min)
        return (min + max) / 2 - (low + high) / 2;
    if (low < min + margin)
        return min + margin - low;
    if (high > max - margin)
        return max - margin - high;
    return 0;
}
} // namespace

// Measures the indicator in screen pixels, finds how far it sticks out of the area, and moves
// m_start in the world by as much. Without a main camera or a text nothing is moved.
void MiningRewardIndicator::KeepInView() {
    const Camera* camera = Camera::Main();
    if (!camera || !m_CountText)
        return;
    const View view = camera->CurrentView();
    // Canvas units to world units, and world units to pixels at the indicator's depth.
    const float unit = Owner().WorldScale().x;
    const Vector2 at = view.ToScreen(m_start);
    // One world unit along the view's right and up is projected to find how many pixels it covers
    // at this depth.
    const Vector2 pixelsPerUnit(view.ToScreen(m_start + view.right).x - at.x,
                                view.ToScreen(m_start + view.up).y - at.y);
    // Both pixel counts are divided by below, so a zero must not pass.
    if (unit <= 0 || pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0)
        return;
    // An active icon stands beside the text: the widths add up with the spacing, and the taller of
    // the two sets the height.
    Vector2 size = m_CountText->PreferredSize();
    if (m_IconImage && m_IconImage->Owner().ActiveSelf())
        if (const RectTransform* icon = m_IconImage->Owner().GetComponent<RectTransform>())
            size = {size.x + icon->Size().x + IconSpacing, std::max(size.y, icon->Size().y)};
    // A text 200 canvas units wide, at a scale of 0.01 and 100 pixels to the world unit, is 200
    // pixels wide, so 100 to either side.
    const Vector2 half = size * 0.5f * unit * pixelsPerUnit;
    const Rect area = m_area.value_or(Rect{0, 0, view.pixels.x, view.pixels.y});
    // All the way up: from where it starts to where it fades.
    const float top = view.ToScreen(m_start + Vector3(0, m_Rise, 0)).y;
    const float margin = EdgeMargin * Canvas::ScaleFactor();
    const float across = ShiftInto(at.x - half.x, at.x + half.x, area.x, area.x + area.width, margin);
    // The span runs from the lower edge at the start of the rise to the upper edge at its end, so
    // one shift serves the whole way.
    const float upwards = ShiftInto(at.y - half.y, top + half.y, area.y, area.y + area.height, margin);
    // The shift is kept in m_start, so Update lets the indicator rise from the corrected place.
    m_start += view.right * (across / pixelsPerUnit.x) + view.up * (upwards / pixelsPerUnit.y);
    Owner().SetPosition(m_start);
}

void MiningRewardIndicator::Update() {
    // The delay doubles as a flag: once it has dropped below zero this block is skipped. A delay
    // of 0 ends in the first frame in which time passes, and the same frame goes on to the rise.
    if (m_showDelay >= 0) {
        m_showDelay -= Time::Delta();
        if (m_showDelay >= 0)
            return;
        if (CanvasGroup)
            CanvasGroup->SetAlpha(1);
    }
    m_time += Time::Delta();
    // The view may still be gliding, or be dragged, while it shows.
    KeepInView();
    // A duration of zero counts as finished at once. The alpha below is (1 - progress) * 4, held
    // to 1: full up to a progress of 0.75, half at 0.875 and gone at 1. The position is set after
    // KeepInView, which puts the indicator back at m_start without its rise.
    const float progress = m_duration > 0 ? m_time / m_duration : 1;
    Owner().SetPosition(m_start + Vector3(0, m_Rise * std::min(progress, 1.0f), 0));
    // It holds for most of its time, then fades as it reaches the top.
    if (CanvasGroup)
        CanvasGroup->SetAlpha(Clamp01((1 - progress) * 4));
    if (progress >= 1)
        Recycle();
}

// ---------------------------------------------------------------------------------------------------------------------

bool MiningMapView::PathingMapView::IsCellOccupiedFast(int x, int z) const {
    // A cell stops the avatar if it holds a block or a prop that blocks movement. Props count here
    // only, not in the block grid, so they stand in the way of paths but not of the flood fill
    // that reveals the mine.
    if (m_occupancy->IsCellOccupiedFast(x, z))
        return true;
    const MapGenerator::PropMap::PropRef* prop = m_map->PropMap().GetPropInCell(x, z);
    return prop && prop->BlocksMovement();
}

// Paths only read the map; a write is logged and dropped.
void MiningMapView::PathingMapView::SetCellOccupiedFast(int, int, bool) {
    Log::Error("PathingMapView is read-only");
}

void MiningMapView::Awake() {
    if (!m_Map)
        m_Map = GetComponent<MiningMap>();
    User().OnMiningMapChanged.Add(this, &MiningMapView::OnMiningMapChanged);
    if (m_Map)
        m_Map->OnCellContentChanged.Add(this, [](int, int) {});
    m_rebuildPathing = true;
    m_IsDigging = false;
    if (MineTransition)
        MineTransition->Owner().SetActive(false);
}

void MiningMapView::Start() {
    // The order counts: the shroud's flood fill runs over the grid that RebuildPathing has just
    // filled.
    RebuildPathing();
    RebuildShroud();
    m_rebuildPathing = false;
    SnapCameraToLastDugBlock();
    SnapAvatarToLastDugBlock();
}

void MiningMapView::OnDisable() {
    // A dig cut short here would otherwise keep the flag set, and taps would be ignored once the
    // view is enabled again.
    m_IsDigging = false;
    if (MiningAvatar* avatar = Avatar())
        avatar->OnDigAnimContactFrame = {};
    // The reference is emptied before FinishDigging runs, so a call that led back here would find
    // no pick to finish twice.
    if (DiggingPick* pick = std::exchange(m_pickAxe, {}).Get())
        pick->FinishDigging(false, std::nullopt);
}

void MiningMapView::OnDestroy() {
    User().OnMiningMapChanged.RemoveAll(this);
}

void MiningMapView::OnMiningMapChanged(StonefrayUser&) {
    // The chunks were filled from the old map. With the list empty, UpdateVisibleChunks makes
    // those in view afresh.
    for (Ref<MiningMapChunk>& chunk : m_VisibleChunks)
        if (chunk)
            chunk->Recycle();
    m_VisibleChunks.clear();
    SnapAvatarToLastDugBlock();
    SnapCameraToLastDugBlock();
    // Left to Update, by when the model has been regenerated, whichever listener of the change
    // event ran first.
    m_rebuildPathing = true;
}

void MiningMapView::Update() {
    // A pending rebuild and the dirty cells come before the chunks, because a new chunk fills its
    // cells from the visibility that they produce.
    if (m_rebuildPathing) {
        RebuildPathing();
        m_rebuildPathing = false;
        RebuildShroud();
    }
    RefreshDirtyCellViews();
    if (m_mapDirty) {
        OnMiningMapChanged(User());
        m_mapDirty = false;
    }
    UpdateVisibleChunks();
}

// Recycles the chunks that have left the range first, so the pool can give the same objects out
// again for those that have come into it.
void MiningMapView::UpdateVisibleChunks() {
    if (!m_Map || !m_ChunkPool)
        return;
    int startX = 0, endX = -1, startZ = 0, endZ = -1;
    VisibleChunkRange(startX, endX, startZ, endZ);
    // Walked from the back, so that erasing an entry moves only those already looked at. Entries
    // whose chunk has gone are erased too.
    for (std::size_t i = m_VisibleChunks.size(); i-- > 0;) {
        MiningMapChunk* chunk = m_VisibleChunks[i].Get();
        if (chunk && chunk->ChunkX >= startX && chunk->ChunkX <= endX && chunk->ChunkZ >= startZ &&
            chunk->ChunkZ <= endZ)
            continue;
        if (chunk)
            chunk->Recycle();
        m_VisibleChunks.erase(m_VisibleChunks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (int cx = startX; cx <= endX; ++cx)
        for (int cz = startZ; cz <= endZ; ++cz) {
            const bool shown = std::ranges::any_of(m_VisibleChunks, [&](const Ref<MiningMapChunk>& chunk) {
                return chunk && chunk->ChunkX == cx && chunk->ChunkZ == cz;
            });
            if (shown)
                continue;
            GameObject* object = m_ChunkPool->GetObject();
            MiningMapChunk* chunk = object ? object->GetComponent<MiningMapChunk>() : nullptr;
            // A chunk that the pool cannot give is left out of the list, so it is asked for again
            // in the next Update.
            if (!chunk)
                continue;
            object->SetParent(&Owner(), false);
            chunk->Init(*m_Map, *this, cx, cz, m_ChunkSizeCells, m_ChunkSizeCells, m_CellSize);
            m_VisibleChunks.emplace_back(chunk);
        }
}

// Finds the chunks under the picture by sending rays through its four corners to the ground. On an
// early return the caller's values stand, and its end of -1 means an empty range, in which no
// chunk is kept.
void MiningMapView::VisibleChunkRange(int& startX, int& endX, int& startZ, int& endZ) const {
    const Camera* camera = m_CameraController ? m_CameraController->GetCamera() : nullptr;
    if (!camera)
        return;
    const View view = camera->CurrentView();
    // Taking the camera's local height from its world height leaves the height of what it hangs
    // from, given a parent that is neither turned nor scaled.
    const float height = camera->Owner().Position().y - camera->Owner().LocalPosition().y;
    Vector2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    // A tilted camera sees a ground area with slanting sides; the least and most of its corners
    // give the upright box around it. The y of these vectors holds the world's z.
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 0), Vector2(0, 0), Vector2(1, 1)}) {
        const std::optional<Vector3> point = OnPlane(view.RayThrough(corner * view.pixels), height);
        if (!point)
            return;
        least = glm::min(least, Vector2(point->x, point->z));
        most = glm::max(most, Vector2(point->x, point->z));
    }
    const MineMap& model = m_Map->Model();
    const float size = m_CellSize * static_cast<float>(m_ChunkSizeCells);
    // Chunks past the map's edges hold nothing; leaving them out keeps a zoomed-out view within the map's bounds.
    const int lastX = (model.WidthCells() - 1) / m_ChunkSizeCells, lastZ = (model.DepthCells() - 1) / m_ChunkSizeCells;
    // With chunks 12 wide, ground from x = 30 to 50 gives chunks 2 to 4. Flooring turns -3 into
    // chunk -1, which the lower bound then lifts to 0.
    startX = std::max(0, FloorToInt(least.x / size));
    endX = std::min(lastX, FloorToInt(most.x / size));
    startZ = std::max(0, FloorToInt(least.y / size));
    endZ = std::min(lastZ, FloorToInt(most.y / size));
}

void MiningMapView::RebuildPathing() {
    if (!m_Map)
        return;
    const MineMap& model = m_Map->Model();
    m_blockOccupancyGrid = MapGenerator::Map(model.WidthCells(), model.DepthCells());
    for (int x = 0; x < model.WidthCells(); ++x)
        for (int z = 0; z < model.DepthCells(); ++z)
            UpdateCellOccupancy(x, z);
    // Until this has run once, m_pathingMap is empty, and taps on cells and on the ladder are
    // ignored.
    m_pathingMap.emplace(m_blockOccupancyGrid, *m_Map);
}

// Works out anew what the player can see: the cells that a flood fill reaches from the last dug
// block over the block grid. Nothing is carried over from the earlier visibility.
void MiningMapView::RebuildShroud() {
    if (!m_Map)
        return;
    const int before = m_exploredCount;
    const MineMap& model = m_Map->Model();
    m_mapVisibility = MapGenerator::Map(model.WidthCells(), model.DepthCells());
    std::vector<unsigned char> visited(static_cast<std::size_t>(model.WidthCells()) *
                                       static_cast<std::size_t>(std::max(0, model.DepthCells())));
    std::vector<int> cells;
    const GridNode last = model.GetLastDugBlock();
    // A map without cells has no place to start the fill from, so it is skipped and nothing is
    // visible.
    if (!visited.empty())
        MapGenerator::MapUtils::FloodFill(last.x, last.z, visited, m_blockOccupancyGrid, cells);
    for (const int cell : cells) {
        const GridNode node = MapGenerator::MapUtils::CellHashToCoords(cell, model.WidthCells());
        // In this grid an occupied cell is a visible one, the reverse of what the block grid's
        // marks mean for sight.
        m_mapVisibility.SetCellOccupied(node.x, node.z, true);
    }
    m_exploredCount = static_cast<int>(cells.size());
    // The ladder's object stays off until its cell or a neighbour of it is visible.
    if (MineLadder* ladder = m_Map->Ladder())
        ladder->Owner().SetActive(IsCellFound(ladder->CellX, ladder->CellZ));
    // The sound is for a large opening made at one stroke, so the growth since the last rebuild
    // counts. A former count of -1 means there is nothing to compare with.
    if (before != -1 && m_exploredCount - before >= RevealTriggerThreshold)
        PlaySound(CavernRevealSound.Get());
}

void MiningMapView::UpdateCellOccupancy(int x, int z) {
    // Whatever is not Empty blocks, OutOfBounds included.
    m_blockOccupancyGrid.SetCellOccupied(x, z, GetCellViewContent(x, z) != CellContent::Empty);
}

// Only notes the cell and its eight neighbours; the work is done in the next
// RefreshDirtyCellViews. At the map's edge some of the nine lie outside it, and RefreshCell passes
// over those.
void MiningMapView::RefreshCellView(int x, int z) {
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx)
            m_dirtyCellViews.push_back({x + dx, z + dz});
}

void MiningMapView::RefreshDirtyCellViews() {
    if (m_dirtyCellViews.empty())
        return;
    // The whole list goes into the grid before the flood fill, and the fill before the drawing, so
    // that the cells are drawn from the new visibility.
    for (const GridNode& cell : m_dirtyCellViews)
        UpdateCellOccupancy(cell.x, cell.z);
    RebuildShroud();
    for (const GridNode& cell : m_dirtyCellViews)
        RefreshCell(cell.x, cell.z);
    m_dirtyCellViews.clear();
    // One broken block can open a cavern that stretches over several chunks, so the shroud and
    // content of all the chunks on show are filled again, not just the dirty cells.
    for (const Ref<MiningMapChunk>& chunk : m_VisibleChunks)
        if (chunk) {
            chunk->RefreshShroud();
            chunk->RefreshContent();
        }
}

void MiningMapView::RefreshCell(int x, int z) {
    // The bounds are checked before dividing, because -1 / 8 is 0 in whole numbers and would pass
    // for a cell of chunk 0.
    if (!m_Map || x < 0 || z < 0 || x >= m_Map->Model().WidthCells() || z >= m_Map->Model().DepthCells())
        return;
    // With chunks of 8, x = 19 lies in chunk 2 at local 19 - 16 = 3. A chunk not on show needs
    // nothing: Init will read the new state.
    const int cx = x / m_ChunkSizeCells, cz = z / m_ChunkSizeCells;
    for (const Ref<MiningMapChunk>& chunk : m_VisibleChunks)
        if (chunk && chunk->ChunkX == cx && chunk->ChunkZ == cz)
            chunk->RefreshCell(x - cx * m_ChunkSizeCells, z - cz * m_ChunkSizeCells);
}

const MiningMap* MiningMapView::Map() const {
    return m_Map.Get();
}

CellContent MiningMapView::GetCellViewContent(int x, int z) const {
    return m_Map ? m_Map->Model().GetCellContent(x, z) : CellContent::OutOfBounds;
}

// Templates listed in the order of their types are found by index at once, others by a search that
// takes the first match. The result is null without a template or its pool, which PopulateCell
// treats as an empty cell.
GameObject* MiningMapView::GetContentInstance(CellContent type) const {
    const auto index = static_cast<std::size_t>(type);
    const CellTemplate* chosen = nullptr;
    if (index < m_CellTemplates.size() && m_CellTemplates[index].m_Type == type)
        chosen = &m_CellTemplates[index];
    else
        for (const CellTemplate& cellTemplate : m_CellTemplates)
            if (cellTemplate.m_Type == type) {
                chosen = &cellTemplate;
                break;
            }
    return chosen && chosen->m_ObjectPool ? chosen->m_ObjectPool->GetObject() : nullptr;
}

bool MiningMapView::IsCellVisible(int x, int z) const {
    // Checked first, so that cells outside the map stay hidden even with DebugRevealMine, and the
    // fast lookup gets only cells within the grid.
    if (!m_mapVisibility.Contains(x, z))
        return false;
    return DebugRevealMine || m_mapVisibility.IsCellOccupiedFast(x, z);
}

// True for a cell that is visible itself or touches a visible one, corners included.
bool MiningMapView::IsCellFound(int x, int z) const {
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsCellVisible(x + dx, z + dz))
                return true;
    return false;
}

bool MiningMapView::IsLadderCell(int x, int z) const {
    return m_Map && m_Map->Model().LadderCell() == GridNode{x, z};
}

// Cell 3 with a size of 2 gives 6 + 1 = 7, the middle of the cell. The view's own transform is not
// applied, although the chunks hang under it, so its object has to stay at the world's origin,
// unturned and unscaled.
Vector3 MiningMapView::GetCellWorldPosition(int cellX, int cellZ) const {
    return {m_CellSize * static_cast<float>(cellX) + m_CellSize * 0.5f, 0,
            m_CellSize * static_cast<float>(cellZ) + m_CellSize * 0.5f};
}

// The reverse of GetCellWorldPosition: 7 / 2 = 3.5 gives cell 3. Flooring keeps -0.5 in cell -1,
// where cutting off the fraction would put it in cell 0.
GridNode MiningMapView::GetCellCoordForWorldPosition(Vector3 worldPos) const {
    return {FloorToInt(worldPos.x / m_CellSize), FloorToInt(worldPos.z / m_CellSize)};
}

Vector3 MiningMapView::GetLastDugWorldPos() const {
    const GridNode last = m_Map ? m_Map->Model().GetLastDugBlock() : GridNode{};
    return GetCellWorldPosition(last.x, last.z);
}

void MiningMapView::SnapCameraToLastDugBlock() {
    if (m_CameraController)
        m_CameraController->SnapToFocusPosition(GetLastDugWorldPos());
}

void MiningMapView::SnapAvatarToLastDugBlock() {
    if (MiningAvatar* avatar = Avatar())
        avatar->Owner().SetPosition(GetLastDugWorldPos());
}

void MiningMapView::MoveCameraToLastDugBlock() {
    if (!m_CameraController)
        return;
    const MiningAvatar* avatar = Avatar();
    // The avatar may have walked away from the last dug block, so its own position comes first and
    // the block is used only without one.
    m_CameraController->MoveToFocusPosition(avatar ? avatar->Owner().Position() : GetLastDugWorldPos());
}

// Looked up on first use and again if the avatar has gone; the result is null while the scene has
// none.
MiningAvatar* MiningMapView::Avatar() {
    if (!m_avatar)
        m_avatar = Scenes::Find<MiningAvatar>(Search::IncludeInactive);
    return m_avatar.Get();
}

GridNode MiningMapView::AvatarCell() {
    const MiningAvatar* avatar = Avatar();
    return avatar ? GetCellCoordForWorldPosition(avatar->Owner().Position()) : GridNode{};
}

std::vector<Vector3> MiningMapView::MakePositionPath(const PathFinding::Path& nodePath) const {
    std::vector<Vector3> path;
    for (const GridNode& node : nodePath)
        path.push_back(GetCellWorldPosition(node.x, node.z));
    return path;
}

bool MiningMapView::HasStaminaFor(CellContent content) const {
    // Stamina may be a fraction, and the full cost must be there: 4.9 does not pay for 5.
    return m_Map && User().GetMiningStamina() >= static_cast<float>(m_Map->Model().GetRequiredStamina(content));
}

Routine MiningMapView::DeferredMine(float waitTime, int cellX, int cellZ,
                                    Callback<bool, const PlayerRewardUpdate&> onComplete) {
    co_await Seconds(waitTime);
    // Checked after the wait, in which the map may have gone.
    if (m_Map)
        m_Map->MineCell(cellX, cellZ, std::move(onComplete), {});
}

// The way shared by digging and the ladder: finds a path for digging in the cell, moves the camera
// to that cell and sends the avatar off. Callers must have checked m_pathingMap, which is read
// here unasked.
void MiningMapView::WalkBeside(MiningAvatar& avatar, int cellX, int cellZ, Callback<> onArrival) {
    const GridNode start = AvatarCell();
    const std::optional<PathFinding::Path> path =
        PathFinding::PathFinder::GetPathToDigInCell(start, {cellX, cellZ}, *m_pathingMap, m_pathingDebug);
    if (!path) {
        const Vector3 at = avatar.Owner().Position();
        Log::Info("Failed to get path from {},{} (pos: {},{}) to {},{}", start.x, start.z, at.x, at.z, cellX, cellZ);
        return ShowCannotDigFeedback(cellX, cellZ, CannotGetThere);
    }
    if (m_CameraController)
        m_CameraController->MoveToFocusPosition(GetCellWorldPosition(cellX, cellZ));
    // Shuts out further taps until the arrival or the dig behind it clears the flag. It is set
    // before FollowPath, since an arrival reported within that call could otherwise clear it too
    // early.
    m_IsDigging = true;
    avatar.FollowPath(MakePositionPath(*path), std::move(onArrival));
}

// Three ways lead on from a tap: a block that can be mined is walked to and dug, other content is
// refused, and an empty cell is simply walked to.
void MiningMapView::PlayerMineCell(MiningMapCell* cell, int cellX, int cellZ) {
    if (m_IsDigging || !m_Map || !m_pathingMap)
        return;
    MiningAvatar* avatar = Avatar();
    if (!avatar)
        return Log::Error("Failed to get avatar");
    // CanMineCell also reports through `content` what the cell holds, which tells the last two
    // cases apart when it answers no.
    CellContent content = CellContent::Empty;
    if (m_Map->Model().CanMineCell(cellX, cellZ, content)) {
        // Stamina is asked for before the way, so a block out of reach says "out of stamina" first when both are
        // missing: either keeps the digger from it.
        if (!HasStaminaFor(content))
            return ShowCannotDigFeedback(cellX, cellZ, OutOfStamina());
        // Kept as a reference, not a bare pointer, because the cell may be gone by the time the
        // avatar arrives.
        const Ref<MiningMapCell> tapped = cell;
        return WalkBeside(*avatar, cellX, cellZ,
                          Callback<>(this, [this, tapped, cellX, cellZ] { DigOnArrival(tapped, cellX, cellZ); }));
    }
    if (content != CellContent::Empty)
        return ShowCannotDigFeedback(cellX, cellZ, GetTranslation("TEXT_CANNOT_MINE_HERE"));
    const std::optional<PathFinding::Path> path =
        PathFinding::PathFinder::FindPath(AvatarCell(), {cellX, cellZ}, *m_pathingMap, m_pathingDebug);
    if (!path)
        return ShowCannotDigFeedback(cellX, cellZ, CannotGetThere);
    if (m_CameraController)
        m_CameraController->MoveToFocusPosition(GetCellWorldPosition(cellX, cellZ));
    // m_IsDigging is not set for a plain walk, so another tap can send the avatar elsewhere on the
    // way.
    avatar->FollowPath(MakePositionPath(*path), Callback<>(this, [this] {
                           if (MiningAvatar* arrived = Avatar())
                               arrived->SetCurrentState(MiningAvatar::State::Idle);
                       }));
}

void MiningMapView::DigOnArrival(Ref<MiningMapCell> cell, int cellX, int cellZ) {
    MiningAvatar* avatar = Avatar();
    avatar->FacePosition(GetCellWorldPosition(cellX, cellZ));
    avatar->SetCurrentState(MiningAvatar::State::Dig);
    // While the server's answer is awaited, each contact of the pick only sounds a hit. The answer
    // swaps this handler for the one in BreakOnStrike.
    avatar->OnDigAnimContactFrame = Callback<>(this, [cell] {
        if (cell)
            cell->OnHit();
    });
    m_Map->MineCell(
        cellX, cellZ,
        Callback<bool, const PlayerRewardUpdate&>(this,
                                                  [this, cell, cellX, cellZ](bool, const PlayerRewardUpdate& reward) {
                                                      // Shown either way: a refused dig breaks, and the refresh
                                                      // then shows the block again.
                                                      BreakOnStrike(cell, cellX, cellZ, reward);
                                                  }),
        Callback<>(this, [this, cellX, cellZ] { AbandonDig(cellX, cellZ); }));
}

// Holds the result back until the pick next strikes, so the block breaks under a blow and not
// whenever the answer arrives. The reward is taken by value because the strike comes after the
// callback that lent it has returned.
void MiningMapView::BreakOnStrike(Ref<MiningMapCell> cell, int cellX, int cellZ,
                                  std::optional<PlayerRewardUpdate> reward) {
    MiningAvatar* avatar = Avatar();
    if (!avatar)
        return;
    avatar->OnDigAnimContactFrame = Callback<>(this, [this, cell, cellX, cellZ, reward] {
        m_IsDigging = false;
        MiningAvatar* digger = Avatar();
        digger->OnDigAnimContactFrame = {};
        if (cell)
            cell->OnBroken();
        // This only marks the cells as dirty; the block's object stays until the view refreshes
        // them.
        RefreshCellView(cellX, cellZ);
        digger->SetCurrentState(MiningAvatar::State::Idle);
        if (reward)
            ShowRewards(*reward, GetCellWorldPosition(cellX, cellZ));
    });
}

// The end of a dig that got no result: the avatar stops, taps are let in again and the block
// stays, with neither break nor reward.
void MiningMapView::AbandonDig(int cellX, int cellZ) {
    m_IsDigging = false;
    if (MiningAvatar* avatar = Avatar()) {
        avatar->OnDigAnimContactFrame = {};
        avatar->SetCurrentState(MiningAvatar::State::Idle);
    }
    RefreshCellView(cellX, cellZ);
}

// The area is set at each taking, even to none, since a pooled indicator may still hold an earlier
// one. Callers must expect null.
MiningRewardIndicator* MiningMapView::TakeIndicator() const {
    GameObject* object = m_RewardNotificationPool ? m_RewardNotificationPool->GetObject() : nullptr;
    MiningRewardIndicator* indicator = object ? object->GetComponent<MiningRewardIndicator>() : nullptr;
    if (!indicator)
        return nullptr;
    // An area of no size, outside any canvas, leaves it the whole picture.
    const std::optional<Rect> area = ReadableArea ? std::optional(ReadableArea->ScreenRect()) : std::nullopt;
    indicator->KeepWithin(area && area->width > 0 && area->height > 0 ? area : std::nullopt);
    return indicator;
}

void MiningMapView::ShowRewards(const PlayerRewardUpdate& reward, Vector3 position) {
    // One count runs through currencies and items, so two currencies and an item rise in turn at
    // 0, 1 and 2. It grows only when there was an indicator to show.
    int stack = 0;
    for (const PlayerRewardUpdate::Currency& currency : reward.m_Currencies)
        if (MiningRewardIndicator* indicator = TakeIndicator())
            indicator->Show(stack++, position, currency.Icon().Get(), fmt::format("+{}", currency.Quantity), false);
    for (const PlayerRewardUpdate::Item& item : reward.m_Items) {
        // A card level gets no line of its own; it shows up as the "new" mark on the fragment that
        // belongs to it.
        if (Identifiers::IsCardLevelId(item.Code))
            continue;
        const bool isNew = Identifiers::IsCardFragmentId(item.Code) &&
                           reward.GetItemCount(Identifiers::CardFragmentIdToCardLevelId(item.Code)) > 0;
        if (MiningRewardIndicator* indicator = TakeIndicator())
            indicator->Show(stack++, position, item.Icon().Get(), fmt::format("+{}", item.Quantity), isNew);
    }
}

void MiningMapView::ShowCannotDigFeedback(int cellX, int cellZ, const std::string& reason) {
    const Vector3 position = GetCellWorldPosition(cellX, cellZ);
    // One sound for every refusal, not only for want of stamina.
    PlaySound(m_OutOfStaminaSound.Get(), position);
    if (MiningRewardIndicator* indicator = TakeIndicator())
        indicator->ShowRefusal(position, reason);
}

void MiningMapView::PlayerActivatedLadder(int cellX, int cellZ) {
    if (m_IsDigging || !m_pathingMap)
        return;
    MiningAvatar* avatar = Avatar();
    if (!avatar)
        return Log::Error("Failed to get avatar");
    WalkBeside(*avatar, cellX, cellZ, Callback<>(this, [this, cellX, cellZ] {
        MiningAvatar* arrived = Avatar();
        arrived->FacePosition(GetCellWorldPosition(cellX, cellZ));
        arrived->SetCurrentState(MiningAvatar::State::Idle);
        // Cleared on arrival, before the question is put, so that a player who declines can go on
        // tapping in the mine.
        m_IsDigging = false;
        if (MineNextLevelPopup* popup = ScreenRegistry::Instance()->GetScreen<MineNextLevelPopup>())
            popup->Show(Callback<bool>(this, [this](bool yes) {
                if (yes)
                    ClimbDown();
            }));
    }));
}

// Runs the transition first and asks the server for the next level from its callback. Each of the
// three answers, success, failure and refusal, calls Continue, without which the transition would
// be left waiting.
void MiningMapView::ClimbDown() {
    if (!MineTransition)
        return;
    // The callbacks keep this reference and test it, since the transition may have gone before the
    // server answers.
    const Ref<Stonefray::MineTransition> transition = MineTransition;
    MineTransition->RunTransition(User().MineLevel + 2, Callback<>(this, [this, transition] {
                                      BackendWrapper::Mine::NextMineLevel(
                                          Callback<bool>(this,
                                                         [this, transition](bool success) {
                                                             if (transition)
                                                                 transition->Continue();
                                                             if (success)
                                                                 SnapAvatarToLastDugBlock();
                                                         }),
                                          // A refusal that the player has read uncovers the mine as it was.
                                          Callback<>(this, [transition] {
                                              if (transition)
                                                  transition->Continue();
                                          }));
                                  }));
}

} // namespace Stonefray
