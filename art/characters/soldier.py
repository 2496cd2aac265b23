"""The soldier: pointed helmet, square beard, round shield and a heavy blade."""
import biped
import gear
import human
from kit import SOOT, Character, ball, both_sides, chunk, column, glare, horn, on, plate, turned, wedge
from lib.mesh import join
from lib.palette import GOLD, IRON, LEATHER, rgb
from motion import keyed, strike

SCALES = (1, 1.05, 1.12, 1.2)
BEARDS = (SOOT * 1.6, rgb("#4A2014"), SOOT, rgb("#D8D4CC"))
GUARD = dict(biped.NEUTRAL, hips=(0, -.08, 0), pelvis=(0, 12, 0), spine=(10, 0, 0), footL=(.05, 0, .16),
             footR=(.06, 0, -.16), handL=(.05, -.42, .58), aimL=(.1, 1, .1), elbowL=(1, -.35, .25), wristL=-32,
             handR=(.42, -.55, .3), aimR=(.55, 1, .45), wristR=45)


# The trunk below this is inside the skirt.
HIDDEN_BY_SKIRT = .9


def helmet(tier):
    dome = turned((tier.trim if tier.rank != 3 else GOLD * .7, [(.19, .275), (.222, .28), (.218, .345)]),
                  (tier.armour, [(.2, .35), (.175, .45), (.085, .56), (0, .72)]), sides=8)
    neck_guard = column([(.02, .26, .24, -.02), (.29, .205, .205, 0)], tier.under * 1.6, 8)
    parts = [dome, neck_guard.select(neck_guard.centres()[:, 2] < .08).two_sided()]
    if tier.rank == 0:
        parts.append(horn([(0, .6, 0), (0, .7, -.1), (0, .58, -.24), (0, .36, -.3)], .055, tier.cloth * 1.3))
    else:
        parts.append(wedge([(.03, .4, .2), (.018, .2, .23), (0, .33, .25), (0, .15, .24)], tier.armour))
    if tier.rank in (1, 3):
        crest = [(.12, .48), (.2, .72), (.04, .84), (-.15, .83), (-.33, .7), (-.43, .46), (-.36, .22), (-.2, .4)]
        parts.append(plate(crest, .085, tier.cloth * 1.4))
    if tier.rank == 2:
        parts.append(horn([(.16, .4, 0), (.36, .45, .02), (.43, .63, .06), (.33, .84, .1)], .08, segments=3).mirrored())
    if tier.rank == 3:
        wing = [(.08, .3), (.1, .5), (-.06, .82), (-.13, .64), (-.3, .5), (-.14, .3)]
        parts.append(plate(wing, .03, GOLD).turn(yaw=-50, roll=-14).move(.14, .04).mirrored())
    return join(parts)


def head(tier):
    hair = BEARDS[tier.rank]
    beard = wedge([(.175, .15, .06), (.1, .1, .19), (.15, -.03, .1), (.1, -.15, .2), (.06, -.17, .28), (.07, .02, .25)],
                  hair)
    return join([ball((0, .19, .01), (.185, .21, .185), human.SKIN), glare((.078, .215, .178), .085, tier.glow, hair),
                 wedge([(0, .25, .19), (.045, .13, .19), (0, .135, .265)], human.SKIN * .95), beard,
                 horn([(0, .115, .225), (.1, .085, .235), (.2, .13, .19)], .04, hair * 1.8, 2).mirrored(),
                 helmet(tier)]).scale(1.08)


def armour(skeleton, tier):
    breast = chunk([(.015, 1.46, .2), (.23, 1.46, .15), (.26, 1.3, .17), (.015, 1.22, .23), (.17, 1.24, .21),
                    (.02, 1.36, .275), (.17, 1.37, .255), (.1, 1.35, .1)], tier.armour * 1.25).mirrored()
    scarf = column([(1.47, .22, .2, .01), (1.55, .23, .21, 0), (1.61, .14, .14, 0)], tier.cloth, 8)
    skirt = column([(.6, .34, .27, 0), (.8, .3, .235, 0), (1, .215, .175, 0)], tier.cloth, 8)
    # Above the thighs the body fills the skirt, so only its lower band needs an inside.
    skirt += skirt.select(skirt.centres()[:, 1] < .8).flipped()
    tasset = chunk([(-.075, 1, .2), (.075, 1, .2), (-.09, .76, .29), (.09, .76, .29), (0, .68, .31), (0, .88, .2)],
                   tier.armour)
    tassets = join(tasset.turn(yaw=yaw) for yaw in (0, 55, -55)).scale(1.25, 1, 1)
    shoulder = on(skeleton, "RightUpperArm", gear.pauldron(tier, .85 + .1 * tier.rank, tier.rank == 2))
    return join([(breast + scarf).bind("Chest"), human.draped(skirt + tassets, 1, .6, spread=.6), both_sides(shoulder)])


def attacks():
    planted = dict(footL=GUARD["footL"], footR=GUARD["footR"], wristR=0)
    lunge = dict(hips=(0, -.22, .5), footL=(.05, 0, .92), footR=(.06, .05, .02), toeR=30)
    shield_aside = dict(handL=(.55, -.55, -.05), elbowL=(.7, -.3, -.7))
    yield keyed("Attack1", GUARD, {  # Overhead chop.
        .38: dict(planted, hips=(0, -.05, -.12), spine=(-20, 32, 0), handR=(.3, .72, -.2), aimR=(.1, .1, -1),
                  elbowR=(1, .2, .3), head=(-8, 0, 0)),
        .48: dict(spine=(-23, 36, 0), aimR=(.1, -.15, -1)),
        .57: dict(hips=(0, -.06, .25), footL=(.05, 0, .55), spine=(5, 0, 0), handR=(.15, .8, .5), aimR=(0, 1, -.1)),
        .66: dict(lunge, **shield_aside, spine=(34, -36, 0), handR=(-.1, -.05, .98), aimR=(-.1, .1, 1),
                  elbowR=(1, -.6, 0),
                  head=(8, 0, 0)),
        .78: dict(spine=(42, -44, 0), handR=(-.25, -.55, .72), aimR=(-.3, -.5, 1)), .92: {}, 1.4: GUARD},
                strike(.6, .85))
    yield keyed("Attack2", GUARD, {  # Forehand sweep.
        .36: dict(planted, hips=(.06, -.14, -.1), pelvis=(0, 30, 0), spine=(0, 48, 0), handR=(.75, .15, -.45),
                  aimR=(.3, .5, -1)),
        .46: dict(spine=(0, 54, 0)),
        .56: dict(hips=(0, -.14, .28), footL=(.05, 0, .6), spine=(12, 10, 0), handR=(.85, 0, .45), aimR=(1, .3, .1)),
        .64: dict(lunge, **shield_aside, pelvis=(0, -5, 0), spine=(20, -30, 0), handR=(0, -.05, .98), aimR=(.05, .1, 1),
                  elbowR=(.5, -1, 0)),
        .78: dict(spine=(24, -62, 0), handR=(-.75, -.25, .5), aimR=(-1, 0, -.1)), .9: {}, 1.4: GUARD}, strike(.57, .82))
    yield keyed("Attack3", GUARD, {  # Thrust.
        .4: dict(planted, hips=(0, -.16, -.2), pelvis=(0, 32, 0), spine=(0, 30, 0), handR=(.35, -.35, -.3),
                 aimR=(-.1, .1, 1)),
        .5: dict(hips=(0, -.18, -.23)),
        .66: dict(lunge, **shield_aside, pelvis=(10, -12, 0), spine=(22, -42, 0), handR=(-.08, .05, 1),
                  aimR=(0, .3, 1)),
        .9: dict(spine=(26, -46, 0)), 1.35: GUARD}, strike(.58, .85))
    yield keyed("Attack4", GUARD, {  # Leaping blow.
        .3: dict(planted, hips=(0, -.32, -.08), spine=(28, 15, 0), handR=(.3, .1, .55), aimR=(.3, 1, -.2),
                 elbowR=(1, -.6, 0)),
        .55: dict(hips=(0, .42, .25), footL=(.05, .62, .5), footR=(.06, .5, -.1), toeR=50, spine=(-24, 20, 0),
                  handR=(.2, .8, -.15), aimR=(0, .1, -1), elbowR=(1, .2, .3)),
        .68: dict(hips=(0, .25, .45), spine=(5, 0, 0), handR=(.1, .8, .5), aimR=(0, 1, 0)),
        .79: dict(lunge, **shield_aside, spine=(40, -30, 0), handR=(-.1, -.2, .95), aimR=(0, -.1, 1),
                  elbowR=(1, -.6, 0)),
        .9: dict(hips=(0, -.36, .52), handR=(-.15, -.55, .75), aimR=(0, -.3, 1)), 1.05: {}, 1.55: GUARD},
        [*strike(.72, .98), (.8, "FootStep", -1)])


def motions():
    jog = dict(GUARD, hips=(0, -.085, 0), pelvis=(6, 0, 0), spine=(11, 0, 0), cape=24, handR=(.42, -.42, .3))
    return [biped.idle(GUARD), biped.gait("Move", jog, 3, .7, .36, .24, .04, (.07, .26)), *attacks(),
            *biped.common_clips(GUARD)]


def make(rank):
    tier, skeleton = gear.TIERS[rank], biped.make_skeleton(biped.Build())
    weapon = (gear.scimitar(IRON * 2), gear.axe(tier.armour), gear.mace(tier.trim),
              gear.scimitar(GOLD, GOLD).scale(1.15))[rank]
    right, left = biped.grip(skeleton, "Right"), biped.grip(skeleton, "Left")
    body = human.trunk(skeleton, tier.under * 1.3 if rank != 1 else tier.armour * .6, tier.cloth * .7,
                       tier.armour * 1.3, sides=8)
    parts = [body.select(body.centres()[:, 1] > HIDDEN_BY_SKIRT),
             human.arms(skeleton, human.SKIN if rank < 2 else tier.under * 1.8, tier.armour,
                        human.SKIN if rank < 2 else IRON),
             human.legs(skeleton, tier.under, tier.armour, LEATHER * .45), armour(skeleton, tier),
             on(skeleton, "Head", head(tier)), weapon.move(*right).bind("RightHand"),
             gear.shield(tier).move(*left).bind("LeftHand")]
    if rank >= 2:
        parts.append(human.cape(skeleton, tier.cloth, .6, folds=3))
    skeleton.mounts["WeaponTip"] = ("RightHand", right + (0, 0, .85))
    return Character(skeleton, join(parts), biped.solve, motions(), SCALES[rank])
