/*
 * Registers the component types of the battle's view with the engine, in one function that a
 * caller runs as a whole. The calls are grouped by subject, from camera and scenery through actors
 * and effects to the HUD, walls, taunts and clocks. It creates no objects and keeps no state of
 * its own.
 */
#include "battle/view/BattleViewTypes.h"

#include "audio/SoundCue.h"
#include "battle/sim/Player.h"
#include "battle/view/actors/ActorHealthBar.h"
#include "battle/view/actors/ActorView.h"
#include "battle/view/actors/CharacterAnimationCallbacks.h"
#include "battle/view/actors/ScaleToBoardCell.h"
#include "battle/view/actors/ShieldVisuals.h"
#include "battle/view/actors/TeamMaterialSetter.h"
#include "battle/view/actors/UnitHealthBar.h"
#include "battle/view/actors/UnitLook.h"
#include "battle/view/arena/ArenaScenery.h"
#include "battle/view/arena/GlobalLightingSettings.h"
#include "battle/view/arena/InGameArenaDecalComponent.h"
#include "battle/view/camera/GameCamera.h"
#include "battle/view/camera/Shake.h"
#include "battle/view/effects/AoEDamageIndicator.h"
#include "battle/view/effects/AutoDestroyNoSim.h"
#include "battle/view/effects/CloudRotator.h"
#include "battle/view/effects/DropShadowBehaviour.h"
#include "battle/view/effects/EffectLooks.h"
#include "battle/view/effects/FaceCamera.h"
#include "battle/view/effects/HealRadiusSoundController.h"
#include "battle/view/effects/LightningTrail.h"
#include "battle/view/effects/ParticleBurster.h"
#include "battle/view/effects/ParticleColour.h"
#include "battle/view/hud/AssetPreloader.h"
#include "battle/view/hud/CountdownNumber.h"
#include "battle/view/hud/GameBadges.h"
#include "battle/view/hud/GameHUD.h"
#include "battle/view/hud/GameOutro.h"
#include "battle/view/hud/MatchClock.h"
#include "battle/view/hud/PauseNotice.h"
#include "battle/view/hud/PlayerPanels.h"
#include "battle/view/hud/QuitRefusal.h"
#include "battle/view/hud/Taunts.h"
#include "battle/view/hud/Walls.h"
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ObjectPooler.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {

void RegisterBattleViewTypes() {
    // Each class named in these lists needs its full declaration from an include above, so a new
    // view type takes an include as well as an entry.
    RegisterTypes<GameCamera, Shake, ArenaScenery, GlobalLightingSettings, InGameArenaDecalComponent>();
    // ActorHealthBar is entered by its own class; its base, HealthBarDisplay, has no entry here.
    // Simulation code such as the tower's does not name ActorView outside a message: it finds the
    // view through the IActorModel interface.
    RegisterTypes<ActorView, ActorHealthBar, UnitHealthBar, TeamMaterialSetter, CharacterAnimationCallbacks,
                  ShieldVisuals, ScaleToBoardCell>();
    RegisterTypes<ParticleColour, ParticleBurster, ParticleTemplateSpawner, AoEDamageIndicator, AutoDestroyNoSim,
                  DropShadowBehaviour, FaceCamera, CloudRotator, HealRadiusSoundController, LightningTrail>();
    // Names and includes do not match one to one, as a header may declare several classes. No
    // include is named after ShrinkAway or SideColour, for example.
    RegisterTypes<ShrinkAway, FollowSize, StopEmitting, SideColour, UnitLook>();
    RegisterTypes<GameHUD, AbandonMatch, PlayerStatusText, DesyncIndicator, PlayerBaseInfoComponent, HeartBarHeart,
                  HeartBarController, PlayerNameLabel, HeartsStatFormatter, RobotScreen, OpponentLeftGameEvent,
                  OpponentConnectionStatus, PauseNotice, QuitRefusal>();
    RegisterTypes<GamePlayerLevelText, GamePlayerPrestigeBadgeImage, GamePlayerSkillRatingText, GamePlayerTitleText>();
    RegisterTypes<WallController, WallAvatarController, WallDamageIndicatorBehaviour, BoardScoreController,
                  WallDamageOverlay, SpawnOnPlayerScore, ScoreIndicator>();
    RegisterTypes<AssetPreloader, CountdownNumber, GameBadges, GameOutro>();
    RegisterTypes<TauntButtonContainer, TauntButton, TauntButtonContent, TauntController, TauntDisplay>();
    // A data source goes through a registration call of its own, apart from the components that
    // surround it.
    RegisterDataSources<TauntsDataSource>();
    // Engine types included above, such as Animator and SpriteRenderer, are not registered by this
    // function.
    RegisterTypes<TimeIndicator, TimeCountdownBehaviour, TimeWarning, FinalCountdown>();
}

} // namespace Stonefray
