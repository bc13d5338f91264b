# The recipes of the effects, read by ./render. Times are in seconds and levels in decibels.
#
#   sound NAME LOUDNESS [LOOP]                      begins a sound; LOUDNESS is that of its loudest moment
#   hit   START LENGTH LEVEL WAVE [HZ] [effects]    a layer from sox's synth that starts sharply and dies away
#   swell START LENGTH LEVEL WAVE [HZ] [effects]    one that rises and falls
#   notes START LENGTH LEVEL INSTRUMENT MS NOTES    one in ABC notation, MS milliseconds to the note
#
# Loudness says how much a sound matters: about -25 for what repeats all the time, -20 for an action, -15 for news.

celesta=8 glockenspiel=9 vibraphone=11 marimba=12 xylophone=13 bells=14 pizzicato=45 harp=46 timpani=47 strings=48
choir=52 trumpet=56 trombone=57 horn=60 brass=61 bassoon=70 kalimba=108 woodblock=115 taiko=116

sound UI/Tap -22;     hit 0 .07 0 sine 520/880; notes 0 .12 -5 $marimba 60 "g"
sound UI/Back -23;    hit 0 .08 0 sine 640/380; notes 0 .12 -5 $marimba 60 "c"
sound UI/Open -23;    swell 0 .16 -9 pinknoise bandpass 1800 1q; notes .03 .3 0 $marimba 50 "Gcg"
sound UI/Close -24;   swell 0 .14 -9 pinknoise bandpass 1200 1q; notes .02 .25 0 $marimba 50 "eG"
sound UI/Refuse -21;  hit 0 .13 0 square 196 lowpass 900; hit .12 .22 0 square 147 lowpass 800
sound UI/ToggleOn -23;  hit 0 .05 -2 sine 660; hit .05 .1 0 sine 990
sound UI/ToggleOff -24; hit 0 .05 -2 sine 740; hit .05 .1 0 sine 494
sound UI/Toast -22;   notes 0 .7 0 $vibraphone 90 "gc'3"
sound UI/Swipe -28;   swell 0 .2 0 pinknoise bandpass 2200 .8q
sound UI/Speech -23;  hit 0 .07 0 triangle 330/520; hit .07 .07 -2 triangle 440/390; hit .14 .1 0 triangle 420/660
sound UI/MatchFound -16; notes 0 .9 0 $brass 100 "[Gc][Gc][ceg]4"; notes .2 .7 -4 $timpani 100 "C,4"

sound Battle/Grab -23;    hit 0 .09 0 sine 330/700; hit 0 .04 -12 pinknoise highpass 2000
sound Battle/Release -25; hit 0 .1 0 sine 560/280
sound Battle/Ready -26;   notes 0 .4 0 $celesta 55 "gd'2"
sound Battle/Rotate -24;  notes 0 .14 0 $woodblock 45 "ea"; swell 0 .09 -10 pinknoise bandpass 2500 1q
sound Battle/UnitPlaced -19; hit 0 .18 0 sine 260/80; notes 0 .25 -3 $pizzicato 60 "[Gd]2"
sound Battle/FormationPlaced -18; hit 0 .2 0 sine 190/60; notes 0 .3 -1 $woodblock 45 "C,G,E,"
sound Battle/ManaFull -25; notes 0 .6 0 $celesta 60 "egb2"
sound Battle/Countdown -18; notes 0 .4 0 $marimba 100 "[Gg]2"; hit 0 .25 -6 triangle 392
sound Battle/Start -15;   notes 0 1.1 0 $brass 100 "[DAdf]6"; notes 0 1 -2 $timpani 100 "D,6"; notes 0 1.3 -9 drums 100 "^C,8"
sound Battle/ClockTick -21; notes 0 .15 0 $woodblock 80 "g"; hit 0 .09 -6 sine 1175
sound Battle/ClockWarning -17; notes 0 1.4 0 $bells 220 "aa4"
sound Battle/Rush -15;    notes 0 1.2 0 $trumpet 85 "[Ad][Ad][Ad][da]6"; notes 0 1 -6 drums 85 "D,,D,,D,,[C,,^C,]6"
sound Battle/Overtime -15; notes 0 1.8 0 $brass 150 "[D,A,D]2[_E,_B,_E]2[D,A,D]5"; notes 0 1.8 -2 $timpani 150 "D,2_E,2D,5"; notes .6 1.4 -6 $bells 150 "d6"
sound Battle/WallHit -14; hit 0 .5 0 sine 140/45; hit 0 .6 -1 brownnoise lowpass 1500; notes 0 .6 -2 $taiko 100 "C4"
sound Battle/HeartLost -16; notes 0 .9 0 $trombone 130 "_A,G,4"; hit 0 .3 -8 whitenoise bandpass 4200 4q tremolo 35 80
sound Battle/HeartBroken -16; notes 0 .9 0 $glockenspiel 65 "dfad'4"; notes 0 .6 -2 $brass 130 "[Ad][dfa]2"
sound Battle/Taunt -20;   hit 0 .12 0 sine 280/900; hit .1 .3 -2 triangle 700/520 tremolo 22 70

sound Units/Spawn -22;  swell 0 .22 -5 sine 1100/380; hit .2 .14 0 sine 210/80
sound Units/Run -33 .8; for t in 0 .4; do hit $t .06 0 pinknoise lowpass 700; done; for t in .2 .6; do hit $t .06 -3 pinknoise lowpass 950; done
sound Units/Hit -24;    hit 0 .09 0 sine 300/110; hit 0 .06 -3 pinknoise bandpass 1400 1q
sound Units/Death -21;  hit 0 .3 0 triangle 620/150 tremolo 28 50; swell .05 .3 -5 pinknoise lowpass 1600
sound Units/Jump -23;   hit 0 .24 0 sine 220/760 tremolo 30 40
sound Units/Land -23;   hit 0 .14 0 sine 180/60; hit 0 .1 -7 pinknoise lowpass 900
sound Units/Dodge -24;  swell 0 .2 0 pinknoise bandpass 3000 1.5q; swell 0 .16 -12 sine 700/1800
sound Units/LayEgg -21; swell 0 .16 -5 triangle 300/420 tremolo 25 80; hit .17 .09 0 sine 350/1200
sound Units/Repairing -26; notes 0 .4 0 $woodblock 130 "cdc"; for t in 0 .13 .26; do hit $t .06 -10 sine 2300; done
sound Units/Repaired -23; notes 0 .5 0 $xylophone 60 "ceg2"
sound Units/Heal -24;   notes 0 .8 0 $harp 50 "cegc'3"; swell .05 .5 -14 sine 1568 tremolo 14 60
sound Units/Reveal -22; hit 0 .25 -2 pinknoise bandpass 1500 .7q; notes .04 .35 0 $pizzicato 70 "^Fc'2"

sound Attacks/Swing -28;  swell 0 .14 0 pinknoise bandpass 1700 1.4q
sound Attacks/Melee -22;  hit 0 .1 0 sine 240/90; hit 0 .07 -1 whitenoise bandpass 2200 1q; hit 0 .16 -13 sine 1870
sound Attacks/Hammer -22; notes 0 .16 0 $woodblock 80 "G,"; hit 0 .1 -2 sine 210/100
sound Attacks/Slam -19;   hit 0 .3 0 sine 150/48; hit 0 .25 -3 brownnoise lowpass 1400; hit 0 .05 -8 pinknoise
sound Attacks/Throw -24;  hit 0 .1 0 sine 170/420; swell .03 .3 -9 sine 900/1500
sound Attacks/Bolt -24;   hit 0 .22 0 triangle 1100/320; swell 0 .22 -4 pinknoise bandpass 1300 1q
sound Attacks/BoltHit -24; hit 0 .2 0 pinknoise lowpass 2400; hit 0 .1 -3 sine 330/120
sound Attacks/Lightning -22; hit 0 .28 -2 sawtooth 1700/140 tremolo 65 95 lowpass 5000; hit 0 .3 0 whitenoise bandpass 3200 .8q tremolo 41 100
sound Attacks/Cannon -20; hit 0 .25 0 sine 200/52; hit 0 .25 -1 pinknoise lowpass 1700
sound Attacks/Explosion -16; hit 0 .5 -1 sine 130/40; hit 0 .8 0 brownnoise lowpass 1800; hit 0 .22 -4 pinknoise

sound Spells/Fireball -20; swell 0 .7 0 pinknoise bandpass 750 .7q tremolo 24 40; swell 0 .7 -13 sine 1300/420
sound Spells/Boulder -20; hit 0 .25 0 sine 130/50; swell 0 1.3 0 brownnoise lowpass 600 tremolo 9 70
sound Spells/Roller -21;  swell 0 1.2 0 brownnoise lowpass 700 tremolo 13 70; swell 0 1.2 -9 whitenoise bandpass 2900 7q tremolo 13 100
sound Spells/Crumble -20; for t in 0 .07 .16 .27; do hit $t .2 0 pinknoise lowpass 1500; done; hit 0 .25 0 sine 140/55
sound Spells/Laser -20;   swell 0 .25 -5 sine 300/1600; hit .18 .9 0 sawtooth 440/330 tremolo 38 60 lowpass 2800; hit .18 .9 -4 square 222/164 lowpass 1200
sound Spells/Frost -21;   swell 0 .9 -3 whitenoise bandpass 5000 1.5q; notes .05 1 0 $celesta 60 "b'g'e'bge3"
sound Spells/Summon -20;  notes 0 1.2 0 $choir 150 "[D,A,F]6"; notes .1 .7 -4 $xylophone 70 "DF^GB"
sound Spells/Smoke -23;   hit 0 .08 -2 sine 300/120; swell 0 .9 0 pinknoise bandpass 2400 .5q
sound Spells/Upgrade -20; notes 0 .8 0 $glockenspiel 60 "Gcegc'3"; swell 0 .35 -6 triangle 260/1040

sound Blocks/Spawn -25;   notes 0 .14 0 $woodblock 70 "E,"; hit 0 .1 -2 sine 200/90
sound Blocks/WoodHit -25; notes 0 .12 0 $woodblock 70 "A,"; hit 0 .05 -7 pinknoise bandpass 900 1q
sound Blocks/WoodBreak -20; notes 0 .35 0 $woodblock 40 "C,A,E,cG,"; hit 0 .28 -1 pinknoise bandpass 1100 .7q tremolo 32 80
sound Blocks/StoneHit -25; hit 0 .07 0 whitenoise bandpass 2400 3q; hit 0 .08 -2 sine 340/190
sound Blocks/StoneBreak -19; hit 0 .2 0 sine 170/60; for t in 0 .06 .14 .23; do hit $t .16 -2 pinknoise bandpass 1500 .8q; done
sound Blocks/RowToStone -16; notes 0 .9 -2 $marimba 50 "CEGcegc'3"; swell 0 .4 -6 brownnoise lowpass 900 tremolo 25 70; notes .3 .7 0 $taiko 100 "C4"
sound Blocks/Egg -22;     for t in 0 .05; do hit $t .04 0 whitenoise bandpass 3000 2q; done; hit .12 .1 -3 sine 1500/2300; hit .22 .12 -3 sine 1600/2500
sound Blocks/Fire -21;    swell 0 .3 0 pinknoise lowpass 1200; hit .12 .8 -2 pinknoise bandpass 900 .6q tremolo 17 50; hit .1 .7 -13 whitenoise highpass 4000 tremolo 23 100
sound Blocks/Ice -22;     hit 0 .25 -2 whitenoise highpass 3500 tremolo 45 80; notes 0 .5 0 $glockenspiel 35 "e'b^f'^c'"
sound Blocks/Poison -22;  hit 0 .1 0 sine 180/480; hit .1 .09 -2 sine 260/640; hit .17 .1 -1 sine 150/420; hit .3 .08 -4 sine 320/800; swell 0 .55 -12 pinknoise highpass 2500
sound Blocks/Mana -21;    notes 0 .7 0 $kalimba 55 "ae'a'3"; hit 0 .15 -6 sine 440/1320
sound Blocks/ManaSteal -21; notes 0 .7 0 $kalimba 60 "a'_e'a_e3"; swell 0 .4 -6 sine 1200/300 tremolo 18 70
sound Blocks/Confuse -22; swell 0 .3 0 sine 500/900 tremolo 16 70; swell .18 .3 0 sine 950/450 tremolo 16 70; swell .36 .3 -3 sine 520/820 tremolo 16 70
sound Blocks/Trap -20;    hit 0 .03 -3 whitenoise bandpass 3000 2q; hit .07 .08 0 whitenoise bandpass 1800 1.5q; hit .07 .35 -3 triangle 190/260 tremolo 34 90
sound Blocks/Zip -25;     swell 0 .2 0 triangle 400/2000; swell 0 .2 -6 pinknoise bandpass 3500 1q
sound Blocks/StoneWall -18; swell 0 .5 0 brownnoise lowpass 900 tremolo 22 70; hit .36 .3 0 sine 160/50; hit .36 .12 -5 pinknoise bandpass 1600 1q
sound Blocks/HealLoop -30 2; notes 0 3.2 0 $harp 250 "cgec'gec'g"; swell 0 2 -12 sine 523; swell 1 2 -12 sine 784

sound Conditions/Freeze -23; swell 0 .3 -2 whitenoise bandpass 6000 2q tremolo 50 70; notes .1 .5 0 $celesta 45 "e'b'2"
sound Conditions/Shield -24; swell 0 .35 0 sine 330/660; swell 0 .4 -4 sine 495/990 tremolo 20 50
sound Conditions/ShieldHit -25; hit 0 .22 0 sine 1245; hit 0 .15 -5 sine 1980; hit 0 .03 -8 pinknoise
sound Conditions/Burn -29; hit 0 .25 0 whitenoise bandpass 3400 .8q tremolo 29 90
sound Conditions/Slow -26; hit 0 .35 0 triangle 360/130 tremolo 11 60

sound Rewards/Coin -23;   hit 0 .06 -2 square 1319 lowpass 4500; hit .05 .25 0 triangle 1976; hit .05 .15 -12 sine 5200
sound Rewards/Gem -22;    notes 0 .6 0 $glockenspiel 45 "ae'a'2"
sound Rewards/Launch -28; swell 0 .18 0 sine 500/1300; swell 0 .18 -4 pinknoise bandpass 2800 1q
sound Rewards/Tick -29;   hit 0 .04 0 triangle 1320
sound Rewards/Fill -27 .56; notes 0 .9 0 $marimba 70 "cegc'cegc'"
sound Rewards/ChestUnlock -20; hit 0 .04 0 whitenoise bandpass 2600 4q; hit .09 .06 0 whitenoise bandpass 1700 4q; notes .16 .6 -2 $celesta 70 "cg3"
sound Rewards/ChestDrop -17; hit 0 .28 0 sine 160/50; notes 0 .35 -2 $woodblock 80 "C,zE,"; hit .02 .25 -14 whitenoise bandpass 4500 5q tremolo 30 90
sound Rewards/ChestOpen -16; swell 0 .25 -8 sawtooth 110/190 tremolo 40 100 lowpass 1500; notes .15 1.4 0 $harp 40 "CEGcegc'e'g'6"; notes .42 1.2 -3 $strings 100 "[ceg]7"
sound Rewards/CardReveal -19; swell 0 .16 -4 pinknoise bandpass 2800 .8q; notes .1 .8 0 $celesta 60 "g[c'e']4"
sound Rewards/NewCard -16; notes 0 1.4 0 $glockenspiel 70 "cegc'ge'g'5"; notes .21 1.2 -1 $horn 100 "[CGc]7"
sound Rewards/Upgrade -16; swell 0 .5 -8 triangle 200/1200 tremolo 24 50; notes .4 1.1 0 $brass 90 "[EGc][Gce]5"; notes .4 1.2 -3 $glockenspiel 60 "gc'e'g'4"
sound Rewards/LevelUp -15; notes 0 2 0 $trumpet 110 "Gce[eg]2[ce][egc']7"; notes .33 1.7 -4 $timpani 110 "G,,2G,,C,7"; notes .66 1.4 -6 $glockenspiel 55 "c'e'g'c''6"
sound Rewards/Unlock -18; hit 0 .05 -3 whitenoise bandpass 2200 3q; notes .06 1.1 0 $vibraphone 80 "cfa[c'f']5"

sound Stingers/Win -14
notes 0 3.6 0 $trumpet 130 "[Ad][Ad][Ad][d^f]3[_Bd]2[df]2[ce]2[eg]2[d^fa]10"
notes 0 3.6 -3 $horn 130 "z3[D,A,]3[_B,,F,]4[C,G,]4[D,A,D]10"
notes 0 3.6 -4 $timpani 130 "A,,A,,A,,D,3_B,,4C,2C,C,D,10"
notes 1.82 1.8 -9 drums 130 "^C,12"
notes 1.82 1.6 -8 $glockenspiel 65 "d^fad'^f'a'6"
sound Stingers/Lose -17
notes 0 3.2 0 $horn 210 "A2G2F2E2D6"
notes 0 3.2 -3 $strings 210 "[D,F,]2[_B,,G,]2[A,,F,]2[A,,^C,]2[D,,D,F,]6"
notes 1.68 1.4 -6 $timpani 210 "D,,6"
sound Stingers/Draw -17
notes 0 2.4 0 $horn 170 "[DA]2[EG]2[DGA]7"
notes 0 2.4 -4 $bassoon 170 "D,2C,2D,7"
notes .68 1.6 -6 $harp 85 "DGAda6"
