#pragma once

// The view draws the mine around the camera. A map may be a thousand cells square, so only the chunks in sight
// exist, taken from pools and given back as they leave the view. Each cell shows up to three layers: a ground tile
// under all that is not rock, the block near explored floor, and fog over what the player has not opened up. Explored
// floor is the open area joined to the cell last dug, found again after every dig; the same occupancy feeds the path
// finder.
//
// The view is also the road from a tap to a dug block: it checks the tap against the model, walks the avatar to a
// free cell beside the block, asks the server to dig, and breaks the block at the next strike of the pick after the
// answer. While a dig or a walk to the ladder is under way, further taps are ignored.

#include "data/mine/MineMap.h"
#include "data/mine/PathFinder.h"
#include "engine/core/Component.h"
#include "foundation/ObjectPooler.h"

namespace Stonefray {

class Camera;
class CanvasGroup;
class DiggingPick;
class Image;
class Label;
class MineTransition;
class MiningAvatar;
class MiningEdges;
class MiningMap;
class MiningMapChunk;
class MiningMapView;
class PlayerRewardUpdate;
class PropSpawner;
class RectTransform;
class SoundCue;
class Sprite;
class StonefrayUser;
class TapDragCamera;

using MapGenerator::GridNode;
using CellContent = MineMap::CellContentType;

/// One cell's object on one layer: a ground tile, a block or a tile of fog.
class MiningMapCell : public PooledObject {
public:
    void Awake() override;

    /// Trims its edges to the walls around it.
    void Refresh();
    void OnHit();
    /// Plays the break and leaves its burst behind.
    void OnBroken();
    void OnMiningInputTapped();

    int CellX = 0, CellZ = 0;
    Ref<MiningMapView> MapView;
    Ref<GameObject> BreakParticleEffect;
    Ref<SoundCue> BreakSound, HitSound;

private:
    Ref<MiningEdges> m_edges;

    DESCRIBE(MiningMapCell, PooledObject, BreakParticleEffect, BreakSound, HitSound, OnMiningInputTapped);
};

/// A square of cells, with its three layers and its props.
class MiningMapChunk : public PooledObject {
public:
    void Init(const MiningMap& map, MiningMapView& view, int chunkX, int chunkZ, int widthCells, int depthCells,
              float cellSize);
    /// The ground tile alone.
    void RefreshCell(int localX, int localZ);
    void RefreshContent();
    void RefreshShroud();

    int ChunkX = 0, ChunkZ = 0;

protected:
    void OnRecycled() override;

private:
    enum class Layer { Ground, Content, Shroud };

    void PopulateCell(Layer layer, int localX, int localZ);
    void PutSceneObjectInCell(Layer layer, GameObject* object, int localX, int localZ, bool randomRotation);
    void RecycleCells(Layer layer);
    Ref<MiningMapCell>& Slot(Layer layer, int localX, int localZ);

    Ref<MiningMapView> m_view;
    int m_WidthCells = 0, m_DepthCells = 0;
    float m_CellSize = 1;
    std::vector<Ref<MiningMapCell>> m_GroundCells, m_ContentCells, m_ShroudCells;
    Ref<PropSpawner> m_PropSpawner;

    DESCRIBE(MiningMapChunk, PooledObject);
};

/// A label that rises from a cell: what a dig paid, or why it was refused.
class MiningRewardIndicator : public PooledObject {
public:
    void Update() override;

    void Show(int stackPos, Vector3 position, Sprite* iconImage, const std::string& countText, bool isNewItem);
    /// Why a tap did nothing: shown for longer than a reward, since it has more to say.
    void ShowRefusal(Vector3 position, const std::string& reason);
    /// The part of the screen, in pixels, where nothing lies over the picture; it shows within it from then on.
    void KeepWithin(std::optional<Rect> area) { m_area = area; }

private:
    /// Slides the start across and up or down the picture, so that the whole text lies within the area that it is
    /// kept within, or within the picture, all the way up.
    void KeepInView();

    Ref<Label> m_CountText;
    Ref<CanvasGroup> CanvasGroup;
    Ref<Image> m_IconImage;
    float m_MoveTime = 0.6f;
    float m_RefusalTime = 2;
    /// A refusal is a sentence rather than a count, and smaller, so that beside an edge of the picture it still
    /// stands close to the cell that was tapped. 0 keeps the count's size.
    float m_RefusalFontSize = 0;
    /// How far it rises while it shows.
    float m_Rise = 1.2f;
    std::vector<Ref<GameObject>> IsNewObjects;

    Vector3 m_start{0};
    float m_showDelay = -1;
    float m_time = 0;
    float m_duration = 0.6f;
    std::optional<Rect> m_area;
    std::optional<float> m_countFontSize;

    DESCRIBE(MiningRewardIndicator, PooledObject, m_CountText, CanvasGroup, m_IconImage, m_MoveTime, m_RefusalTime,
             m_RefusalFontSize, m_Rise, IsNewObjects);
};

class MiningMapView : public Component {
public:
    struct CellTemplate {
        CellContent m_Type = CellContent::Empty;
        Ref<ObjectPooler> m_ObjectPool;
        DESCRIBE_RECORD(CellTemplate, m_Type, m_ObjectPool);
    };

    /// The free floor for the path finder: open cells without a prop in the way.
    class PathingMapView final : public MapGenerator::IMapView {
    public:
        PathingMapView(const MapGenerator::Map& occupancy, const MiningMap& map)
            : m_occupancy(&occupancy), m_map(&map) {}
        int Width() const override { return m_occupancy->Width(); }
        int Depth() const override { return m_occupancy->Depth(); }
        bool IsCellOccupiedFast(int x, int z) const override;
        void SetCellOccupiedFast(int x, int z, bool occupied) override;

    private:
        const MapGenerator::Map* m_occupancy;
        const MiningMap* m_map;
    };

    /// Shows every cell as explored; for developers.
    static bool DebugRevealMine;
    /// The chunks that a dig refreshes; for benchmarks.
    int VisibleChunkCount() const { return static_cast<int>(m_VisibleChunks.size()); }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Refresh() { m_mapDirty = true; }
    void OnMiningMapChanged(StonefrayUser& user);
    void RebuildPathing();
    void RebuildShroud();
    void UpdateCellOccupancy(int x, int z);
    void RefreshCellView(int x, int z);
    void RefreshDirtyCellViews();
    void RefreshCell(int x, int z);
    void UpdateVisibleChunks();

    CellContent GetCellViewContent(int x, int z) const;
    GameObject* GetContentInstance(CellContent type) const;
    /// False outside the map.
    bool IsCellVisible(int x, int z) const;
    /// Beside explored floor, corners included: a found block is shown, and so is the ladder once its cell is found.
    bool IsCellFound(int x, int z) const;
    bool IsLadderCell(int x, int z) const;
    /// The explored cells, counted.
    int ExploredCount() const { return m_exploredCount; }
    const MiningMap* Map() const;
    float CellSize() const { return m_CellSize; }
    int ChunkSizeCells() const { return m_ChunkSizeCells; }

    Vector3 GetCellWorldPosition(int cellX, int cellZ) const;
    GridNode GetCellCoordForWorldPosition(Vector3 worldPos) const;
    Vector3 GetLastDugWorldPos() const;
    void SnapCameraToLastDugBlock();
    void SnapAvatarToLastDugBlock();
    void MoveCameraToLastDugBlock();

    void PlayerMineCell(MiningMapCell* cell, int cellX, int cellZ);
    void PlayerActivatedLadder(int cellX, int cellZ);
    void ShowCannotDigFeedback(int cellX, int cellZ, const std::string& reason);
    bool IsDigging() const { return m_IsDigging; }
    MiningAvatar* Avatar();
    /// The profile's stamina is enough for the cell's block.
    bool HasStaminaFor(CellContent content) const;
    /// Asks the server to dig the cell once that many seconds have passed; nothing is asked if the view goes first.
    Routine DeferredMine(float waitTime, int cellX, int cellZ, Callback<bool, const PlayerRewardUpdate&> onComplete);

private:
    void DigOnArrival(Ref<MiningMapCell> cell, int cellX, int cellZ);
    void BreakOnStrike(Ref<MiningMapCell> cell, int cellX, int cellZ, std::optional<PlayerRewardUpdate> reward);
    /// After a refusal that the player was shown, or a reply that said nothing: the avatar stops and the cell shows
    /// what the model says it holds.
    void AbandonDig(int cellX, int cellZ);
    void ShowRewards(const PlayerRewardUpdate& reward, Vector3 position);
    void ClimbDown();
    MiningRewardIndicator* TakeIndicator() const;
    std::vector<Vector3> MakePositionPath(const PathFinding::Path& nodePath) const;
    GridNode AvatarCell();
    /// Walks the avatar to a free cell beside the cell, with the camera on the cell, and holds off other digs until
    /// `onArrival` lets them go. When there is no way there the player is told so, and nothing moves.
    void WalkBeside(MiningAvatar& avatar, int cellX, int cellZ, Callback<> onArrival);
    void VisibleChunkRange(int& startX, int& endX, int& startZ, int& endZ) const;

    int RevealTriggerThreshold = 10;
    Ref<SoundCue> CavernRevealSound;
    std::vector<CellTemplate> m_CellTemplates;
    Ref<ObjectPooler> m_ChunkPool;
    /// Pickaxes to swing over a block; the one out is finished as failed when the view goes.
    Ref<ObjectPooler> m_PickAxePool;
    Ref<DiggingPick> m_pickAxe;
    int m_ChunkSizeCells = 8;
    float m_CellSize = 1;
    Ref<TapDragCamera> m_CameraController;
    Ref<MiningMap> m_Map;
    Ref<ObjectPooler> m_RewardNotificationPool;
    Ref<SoundCue> m_OutOfStaminaSound;
    Ref<MineTransition> MineTransition;
    /// Where what a dig says can be read: the picture between the bars, clear of the guides at its edge.
    Ref<RectTransform> ReadableArea;

    bool m_IsDigging = false;
    Ref<MiningAvatar> m_avatar;
    std::vector<Ref<MiningMapChunk>> m_VisibleChunks;
    bool m_mapDirty = false, m_rebuildPathing = false;
    MapGenerator::Map m_blockOccupancyGrid;
    MapGenerator::Map m_mapVisibility;
    int m_exploredCount = -1;
    std::optional<PathingMapView> m_pathingMap;
    PathFinding::PathFinderDebug m_pathingDebug;
    std::vector<GridNode> m_dirtyCellViews;

    DESCRIBE(MiningMapView, Component, RevealTriggerThreshold, CavernRevealSound, m_CellTemplates, m_ChunkPool,
             m_PickAxePool, m_ChunkSizeCells, m_CellSize, m_CameraController, m_Map, m_RewardNotificationPool,
             m_OutOfStaminaSound, MineTransition, ReadableArea, Refresh, IsDigging, ExploredCount, VisibleChunkCount,
             MoveCameraToLastDugBlock);
};

} // namespace Stonefray
