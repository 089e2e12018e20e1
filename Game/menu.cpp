/*
 * Keeps the level menu's state: the selected entry (-1 for the sandbox, 0..15 for levels), one
 * completed flag per level and the highlighted sandbox toy. Notification messages change that
 * state or are turned into start, restart and settings messages. menu_init registers the observers
 * and reads saved progress through the path pointer it is given, and onEndGame writes the markers
 * back after a win. menu_draw paints the level postcard or the toy cards, menu_drawButtons paints
 * the button row, and menu_drawEdge keeps the text console showing the selected entry's four
 * description lines. Each draw records its quads for menu_lastButtonQuads and
 * menu_lastPictureQuads.
 */
#include "menu.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

#include "gamefiles.h"
#include "jjassert.h"
#include "nfy.h"
#include "quad.h"
#include "tty.h"
#include "txdb.h"
#include "view.h"

// Menu steps never move it below -1 or past the last level, but a value read back from the
// progress file is taken as it is.
int menu_levelNr = 0;
// The level paused mid-play, or -1 for none. Only menu_init resets it here. Restart is offered
// only while it equals the selected level.
int menu_pausedLevelNr = -1;

namespace {
const int numLevels = MENU_NUM_LEVELS;
const int SANDBOX = -1;

// Cleared in menu_init, then filled from the progress file; written back after each win.
bool completed[numLevels];
// Highlighted toy for gamepad play, kept within 0..MENU_NUM_ATTACHMENTS-1. It starts at 2, the
// middle of the five cards.
int attachmentSelected = 2;
// This points to the caller's path pointer and is dereferenced on every read and write, so the
// caller must keep that pointer alive.
const char** menu_filesPath = nullptr;

const char* const levelNames[numLevels] = {
    "parkinglot", "court", "lockdown", "seesaw", "trainlot", "bridge", "stackem", "temple",
    "hazard",     "luxor", "babel",    "factory", "ufo",     "hearth", "towercrane", "dump",
};

// Four lines per entry: the sandbox first, then levels 0..15.
const char* const levelDescriptions[(numLevels + 1) * 4] = {
    "RELEASE THAT INNER CHILD  WITHIN YOU", "AND GO PLAY IN THE SANDBOX: YOU EVEN", "GET TO CHOOSE YOUR TOY:", "",
    "WE WILL START WITH THE BASICS:  SHOW", "US THAT YOU  CAN  PARALLEL  PARK THE", "TRUCK:", "",
    "ASSUMING YOU CAN DRIVE LET US GO FOR", "CRANE CERTIFICATION: DEMONSTRATE THE",
    "APTITUDE AS A CRANE OPERATOR  ON THE", "BASKETBALL COURT:",
    "GET THE CRANE OUT OF THE HANGAR: THE", "FACILITIES HAVE BEEN LOCKED DOWN  SO", "YOU NEED TO FORCE OPEN THE GATE:", "",
    "IT IS YOUR TASK TO  LOAD THE TRAILER:", "TO MAKE IT UP TO THE LOADING PLATFORM",
    "YOU CAN USE THE WEIGHT TO HOLD DOWN A", "SEE SAW:",
    "WE NEED YOU TO LOAD A TRAIN: ONCE YOU", "HAVE LOADED IT PLEASE GENTLY PUSH THE", "TRAIN DOWN INTO THE TUNNEL:", "",
    "I GOT A CONTRACT FOR EMERGENCY BRIDGE", "REPAIRS:  IT IS YOUR TASK TO  REPLACE",
    "THE MISSING SECTIONS: AFTERWARDS TEST", "THE BRIDGE BY CROSSING IT:",
    "HOPEFULLY YOU CAN REVERSE A TRUCK AND", "TRAILER:  STACK ALL CONTAINERS IN THE", "CONTAINTMENT AREA:", "",
    "RECONSTRUCT THE ANCIENT TEMPLE: IT IS", "BEST NOT TO GRAPPLE  THE PEDIMENT BUT",
    "USE THE CRANE BOOM AS A JACK INSTEAD:", "",
    "YOU NEED TO STORE THE HAZARDOUS WASTE", "BUT THE PROTESTERS SABOTAGED A BRIDGE", "WHICH NEEDS REPAIRING FIRST:", "",
    "THIS IS A JOB IN EGYPT:  A QUEEN FROM", "LUXOR NEEDS REBURIAL  INTO THE FAMILY",
    "TOMB: OPEN IT UP AND REUNITE HER WITH", "HER PHARAO:",
    "STACK ALL THE CRATES TO FORM A SINGLE", "TOWER: YEAH IT SOUNDS EASY BUT EXPECT", "TO BE USING YOUR BRAIN TODAY:", "",
    "A FACTORY JOB IS UP NEXT: PLEASE SORT", "ALL GREEN PRODUCTS FROM  THE RED ONES",
    "AND STORE IN SEPARATE CONTAINERS:", "",
    "A NONEXISTENT FACILITY  IN THE NEVADA", "DESERT IS GETTING  TOO MUCH ATTENTION",
    "AND NEEDS TO BE LOCKED DOWN: YOUR JOB", "IS TO INSTALL A CONCRETE WALL:",
    "THE JOHNSON FAMILY WANTS A NICER VIEW", "WHICH MEANS MOVING THEIR HOUSE TO THE",
    "HILL TOP: 1 DECONSTRUCT:  2 TRANSPORT", "3 RECONSTRUCT:",
    "OUR  LARGEST CRANE  IS  OUT  OF ORDER", "AND NEEDS SERVICE: PLEASE INSTALL THE", "NEW BALL BEARINGS A:S:A:P:", "",
    "YOU WILL GO TO THE QUARRY WHERE THERE", "IS SOME GRANITE  WAITING TO BE LOADED", "AND BROUGHT TO THE TOP:", "",
};

// The texture database keeps these names by pointer: they must stay put.
const char* const levelPictures[numLevels] = {
    "level00", "level01", "level02", "level03", "level04", "level05", "level06", "level07",
    "level08", "level09", "level10", "level11", "level12", "level13", "level14", "level15",
};
// Indexed by toy number. The same index is the card's column in menu_draw and the value sent in
// menuGraphic and start messages.
const char* const attachmentPictures[MENU_NUM_ATTACHMENTS] = {"attach0", "attach1", "attach2", "attach3",
                                                              "attach4"};
// Every texture the menu draws. menu_load_resources asserts that all of them load.
const char* textureNames[] = {
    "menuprev", "menunext", "menuplay", "menurestart", "menusettings", "stamp", "gamepadbuttoncircle",
    "gamepadbuttoncross", "attach0", "attach1", "attach2", "attach3", "attach4", "attachsel", "menusandbox",
    "level00", "level01",
    "level02", "level03", "level04", "level05", "level06", "level07", "level08", "level09", "level10", "level11",
    "level12", "level13", "level14", "level15",
};
// Element count of textureNames, for txdb_load and the assert.
const int numTextures = (int)(sizeof(textureNames) / sizeof(textureNames[0]));

// What the last draws issued, for tests; fixed tables, no allocation.
enum { MAX_RECORDED = 16 };
// Draws past the sixteenth are still issued but not recorded. The entries point into the constant
// tables, so nothing here needs freeing.
const char* buttonQuads[MAX_RECORDED];
int numButtonQuads = 0;
const char* pictureQuads[MAX_RECORDED];
int numPictureQuads = 0;

// True only for real levels; the sandbox (-1) is excluded.
bool isLevel(int nr) { return nr >= 0 && nr < numLevels; }

bool settingsShown() { return view_enabled[VIEW_SETTINGS]; }

void post(const char* msg) { nfy_msg(msg); }

// hw and hh are half extents around the centre (cx, cy), so a quad spans cx ± hw by cy ± hh. The
// tag names the texture and is also the log entry.
void drawQuad(const char* tag, const rendercontext_t& rc, float cx, float cy, float hw, float hh, const char** log,
              int& n) {
    quad_draw(tag, rc, vec3_t(cx, cy, 0), vec3_t(hw, 0, 0), vec3_t(0, hh, 0));
    if (n < MAX_RECORDED)
        log[n++] = tag;
}

void button(const char* tag, const rendercontext_t& rc, float cx) {
    // Each button is 0.4 wide (hw 0.2) and spans the full height. Centres 0.4 apart, from -0.8 to
    // 0.8, tile five slots.
    drawQuad(tag, rc, cx, 0.0f, 0.2f, 1.0f, buttonQuads, numButtonQuads);
}

void hint(const char* tag, const rendercontext_t& rc, float cx, float cy) {
    drawQuad(tag, rc, cx, cy, 0.05f, 0.3125f, buttonQuads, numButtonQuads);
}

void picture(const char* tag, const rendercontext_t& rc, float cx, float cy, float hw, float hh) {
    drawQuad(tag, rc, cx, cy, hw, hh, pictureQuads, numPictureQuads);
}

const char* descriptionLine(int l) {
    // Any entry outside the levels falls back to the sandbox text. For example, level 1 reads
    // entries (1+1)*4 = 8..11, because the sandbox takes 0..3.
    const int nr = isLevel(menu_levelNr) ? menu_levelNr : SANDBOX;
    return levelDescriptions[(nr + 1) * 4 + l];
}

// The console line as the text console pads it: 37 characters, spaces after the text.
bool consoleLineIs(int l, const char* want) {
    // Only the first TTY_COLS characters are compared. Everything past want's end must be a space,
    // so leftover text from a longer line fails the match.
    char got[TTY_COLS + 1];
    tty_getLine(l, got);
    const size_t n = strlen(want);
    for (int i = 0; i < TTY_COLS; ++i)
        if (got[i] != ((size_t)i < n ? want[i] : ' '))
            return false;
    return true;
}

// Other screens (the tutorial, the frame loop) write to the same console; the
// menu must not show their text under its buttons.
bool descriptionShown() {
    // A hidden console counts as not showing the text, so menu_drawEdge will call
    // menu_updateDescription.
    if (tty_hidden())
        return false;
    for (int l = 0; l < TTY_LINES; ++l)
        if (!consoleLineIs(l, descriptionLine(l)))
            return false;
    return true;
}

void syncFromFile() {
    // last starts as the current selection, so the selection only changes if the reader writes a
    // different value.
    int last = menu_levelNr;
    files_readProgress(*menu_filesPath, completed, last);
    menu_levelNr = last;
}

void syncToFile() { files_writeMarkers(*menu_filesPath, completed); }

void startSandbox(int attachment) {
    char msg[128];
    // Sandbox starts carry the toy index in the attachment field, which levels do not have.
    snprintf(msg, sizeof(msg), "start nr=%d name=%s attachment=%d", SANDBOX, menu_levelName(SANDBOX), attachment);
    post(msg);
}

// While settings are open, any option only closes them and rewrites the description. Otherwise the
// index maps to the buttons from left to right: 0 prev (-0.8), 1 restart (-0.4), 2 play (0), 3
// settings (0.4), 4 next (0.8).
void onMenuOption(const char* msg) {
    if (settingsShown()) {
        view_enabled[VIEW_SETTINGS] = false;
        menu_updateDescription();
        return;
    }
    char out[128];
    switch (nfy_int(msg, "index")) {
    case 0:
        // Stepping back from the first level reaches the sandbox.
        if (menu_levelNr > SANDBOX)
            --menu_levelNr;
        menu_updateDescription();
        break;
    case 1:
        // Restart only when the selected level is the one paused. isLevel keeps the sandbox out
        // even though its number is also -1.
        if (menu_pausedLevelNr != -1 && menu_pausedLevelNr == menu_levelNr && isLevel(menu_levelNr)) {
            snprintf(out, sizeof(out), "restart nr=%d name=%s", menu_levelNr, menu_levelName(menu_levelNr));
            post(out);
        }
        break;
    case 2:
        // On the sandbox, play with a pad posts the highlighted toy as a menuGraphic message, and
        // onMenuGraphic handles it like a tap. Without a pad, play here does nothing.
        if (menu_levelNr == SANDBOX) {
            // Touch users pick a toy in the picture; the pad plays the highlighted one.
            if (view_gamepadActive) {
                snprintf(out, sizeof(out), "menuGraphic index=%d", attachmentSelected);
                post(out);
            }
        } else if (isLevel(menu_levelNr)) {
            snprintf(out, sizeof(out), "start nr=%d name=%s", menu_levelNr, menu_levelName(menu_levelNr));
            post(out);
        }
        break;
    case 3:
        post("openSettings");
        break;
    case 4:
        // Stops at the last level, 15.
        if (menu_levelNr < numLevels - 1)
            ++menu_levelNr;
        menu_updateDescription();
        break;
    default:
        break;
    }
}

void onMenuGraphic(const char* msg) {
    // The picture is hidden behind the settings screen: a touch there is not a choice.
    if (menu_levelNr != SANDBOX || settingsShown())
        return;
    // Indices outside 0..4 are ignored.
    const int idx = nfy_int(msg, "index");
    if (idx < 0 || idx >= MENU_NUM_ATTACHMENTS)
        return;
    startSandbox(idx);
}

void onEndGame(const char* msg) {
    const int level = nfy_int(msg, "level");
    const int win = nfy_int(msg, "win");
    // A win counts only when the win value is present and nonzero and the level is 0..15. A
    // sandbox end, a loss or a missing field leaves progress unchanged.
    const bool won = win != 0 && win != NFY_MISSING_INT && isLevel(level);
    if (won)
        completed[level] = true;
    menu_updateDescription();
    // A loss changes no progress, so nothing is written.
    if (won)
        syncToFile();
}

void onNextAttachment(const char*) {
    // Clamped with no wrap-around. Outside the sandbox the highlight does not move.
    if (menu_levelNr == SANDBOX && attachmentSelected < MENU_NUM_ATTACHMENTS - 1)
        ++attachmentSelected;
}

void onPrevAttachment(const char*) {
    if (menu_levelNr == SANDBOX && attachmentSelected > 0)
        --attachmentSelected;
}
} // namespace

void menu_init(const char** filesPath) {
    // All state is reset and completed is cleared before the file is read, so saved progress
    // overwrites the cleared flags.
    menu_pausedLevelNr = -1;
    menu_levelNr = 0;
    menu_filesPath = filesPath;
    attachmentSelected = 2;
    nfy_obs_add("menuOption", onMenuOption);
    nfy_obs_add("menuGraphic", onMenuGraphic);
    nfy_obs_add("endGame", onEndGame);
    nfy_obs_add("nextAttachment", onNextAttachment);
    nfy_obs_add("prevAttachment", onPrevAttachment);
    for (bool& c : completed)
        c = false;
    syncFromFile();
}

void menu_load_resources() {
    menu_updateDescription();
    // The assert requires every name in textureNames to load.
    const int numLoaded = txdb_load("", "assetsbut", textureNames, nullptr, numTextures);
    JJ_ASSERT(numLoaded == numTextures);
}

void menu_updateDescription() {
    // Writes one line per console row from descriptionLine, which is the same text
    // descriptionShown compares against.
    for (int l = 0; l < TTY_LINES; ++l)
        tty_write(descriptionLine(l));
    tty_update(2.0f);
}

void menu_nextLevel() {
    if (menu_levelNr < numLevels - 1)
        ++menu_levelNr;
    menu_updateDescription();
}

void menu_draw(const rendercontext_t& rc) {
    // Only the picture log is cleared; the button log belongs to menu_drawButtons.
    numPictureQuads = 0;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    if (isLevel(menu_levelNr)) {
        // The level's postcard fills the 2:1 picture area.
        picture(levelPictures[menu_levelNr], rc, 0.0f, 0.0f, 1.0f, 1.0f);
        // The stamp is drawn after the postcard, so it lies on top of completed levels.
        if (completed[menu_levelNr])
            picture("stamp", rc, 0.66f, -0.3f, 0.3f, 0.6f);
        return;
    }
    // A selection outside -1..15 draws nothing.
    if (menu_levelNr != SANDBOX)
        return;
    picture("menusandbox", rc, 0.0f, 0.0f, 1.0f, 1.0f);
    // Five toy cards, one per touch column; square on screen (the area is 2:1).
    const float hw = 0.18f, hh = 0.36f, cy = -0.08f;
    for (int i = 0; i < MENU_NUM_ATTACHMENTS; ++i) {
        // Centres fall at -0.8, -0.4, 0, 0.4 and 0.8, one per fifth of the width.
        const float cx = -0.8f + 0.4f * (float)i;
        if (view_gamepadActive && i == attachmentSelected) {
            // Draw order matters: the frame, 16% larger, goes first, then the card over it, then
            // the cross hint at the card's lower right.
            picture("attachsel", rc, cx, cy, hw * 1.16f, hh * 1.16f);
            picture(attachmentPictures[i], rc, cx, cy, hw, hh);
            picture("gamepadbuttoncross", rc, cx + hw * 0.8f, cy - hh * 0.8f, 0.06f, 0.12f);
        } else {
            picture(attachmentPictures[i], rc, cx, cy, hw, hh);
        }
    }
}

void menu_drawEdge(const rendercontext_t& rc) {
    // The description is rewritten only when the settings screen is closed and another screen has
    // overwritten the console.
    if (!settingsShown() && !descriptionShown())
        menu_updateDescription();
    tty_draw_edge("tty", rc);
}

void menu_drawFPS(int fps, const rendercontext_t& rc) { tty_draw_fps(fps, rc); }

void menu_drawButtons(const rendercontext_t& rc) {
    numButtonQuads = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (settingsShown()) {
        // Any option closes the settings; the back arrow says so.
        button("menuprev", rc, -0.8f);
        return;
    }
    const bool level = isLevel(menu_levelNr);
    // Paused means the selected level is the one left mid-play, which adds the restart button and
    // its hint.
    const bool paused = level && menu_pausedLevelNr == menu_levelNr;
    if (level)
        button("menuprev", rc, -0.8f);
    // Next shows on every entry except the last level. Prev shows only on levels, so the sandbox
    // has no back button.
    if (menu_levelNr < numLevels - 1)
        button("menunext", rc, 0.8f);
    if (paused)
        button("menurestart", rc, -0.4f);
    if (level)
        button("menuplay", rc, 0.0f);
    button("menusettings", rc, 0.4f);
    // Hints are drawn blended and buttons opaque. The circle sits next to restart and the cross
    // next to play.
    if (view_gamepadActive) {
        // A hint only beside a button that is there to press.
        glEnable(GL_BLEND);
        if (paused)
            hint("gamepadbuttoncircle", rc, -0.27f, 0.6f);
        if (level)
            hint("gamepadbuttoncross", rc, 0.13f, 0.6f);
    }
}

// Any number other than -1..15 gives "unknown".
const char* menu_levelName(int nr) {
    if (nr == SANDBOX)
        return "sandbox";
    return isLevel(nr) ? levelNames[nr] : "unknown";
}

bool menu_completed(int nr) { return isLevel(nr) && completed[nr]; }

int menu_attachmentSelected() { return attachmentSelected; }

// Copies at most max tags but returns the full recorded count, which can be larger than max.
int menu_lastButtonQuads(const char** tags, int max) {
    for (int i = 0; i < numButtonQuads && i < max; ++i)
        tags[i] = buttonQuads[i];
    return numButtonQuads;
}

int menu_lastPictureQuads(const char** tags, int max) {
    for (int i = 0; i < numPictureQuads && i < max; ++i)
        tags[i] = pictureQuads[i];
    return numPictureQuads;
}
