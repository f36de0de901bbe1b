/*
 * Names the catalogue positions that code refers to directly. The numbers fall into three runs: 0
 * to 38 and 300 to 325 for the interface, with the pictures for boxes between them. Positions 39
 * and 265 to 299 have no constant here, yet they lie below the count and are valid indexes.
 */
#pragma once

/** Indexes into the icon catalogue. They are plain ints because boxes and projects store them as numbers. */
namespace quarvel::icon
{
// Index 0 is a real catalogue row, so it cannot be told apart from "no icon" by a range check.
inline constexpr int blank = 0;
inline constexpr int save = 1;
inline constexpr int saveAs = 2;
inline constexpr int newFile = 3;
inline constexpr int edit = 4;
inline constexpr int open = 5;
inline constexpr int soundOff = 6;
inline constexpr int help = 7;
inline constexpr int refreshDevice = 8;
inline constexpr int select = 9;
inline constexpr int drag = 10;
inline constexpr int dragAndDrop = 11;
inline constexpr int activateTimeline = 12;
inline constexpr int tableRefresh = 13;
inline constexpr int move = 14;
inline constexpr int warning = 15;
inline constexpr int warning2 = 16;
inline constexpr int sample = 17;
inline constexpr int loop = 18;
inline constexpr int dragRight = 19;
inline constexpr int timelineEdit = 20;
inline constexpr int empty = 21;
inline constexpr int checkboxOn = 22;
inline constexpr int checkboxOff = 23;
inline constexpr int checkSmall = 24;
inline constexpr int check = 25;
inline constexpr int radioOn = 26;
inline constexpr int radioOff = 27;
inline constexpr int radioPartial = 28;
inline constexpr int dropdown = 29;
inline constexpr int close = 30;
inline constexpr int search = 31;
inline constexpr int exportFile = 32;
inline constexpr int play = 33;
inline constexpr int stop = 34;
inline constexpr int openFile = 35;
inline constexpr int openFolder = 36;
inline constexpr int deleteItem = 37;
inline constexpr int pause = 38;

// This run continues after the pictures, so code must not assume that the interface icons are
// contiguous.
inline constexpr int copy = 300;
inline constexpr int paste = 301;
inline constexpr int cut = 302;
inline constexpr int undo = 303;
inline constexpr int redo = 304;
inline constexpr int debug = 305;
inline constexpr int toggleOn = 306;
inline constexpr int toggleOff = 307;
inline constexpr int metronome = 308;
inline constexpr int add = 309;
inline constexpr int remove = 310;
inline constexpr int heightAdjust = 311;
inline constexpr int openInExternalEditor = 312;
inline constexpr int refreshFile = 313;
inline constexpr int saveMetadata = 314;
inline constexpr int mediaExplorer = 315;
inline constexpr int info = 316;
inline constexpr int up = 317;
inline constexpr int down = 318;
inline constexpr int addFolder = 319;
inline constexpr int deleteFolder = 320;
inline constexpr int stopCircle = 321;
inline constexpr int filtersOn = 322;
inline constexpr int filtersOff = 323;
inline constexpr int previewOn = 324;
inline constexpr int previewOff = 325;

/** The run of instrument and studio pictures from which the icons of boxes are chosen. */
inline constexpr int firstPicture = 40;
// Inclusive: the run holds 264 - 40 + 1 = 225 pictures, and a loop over it must use <=.
inline constexpr int lastPicture = 264;

// The pictures that buttons use too.
inline constexpr int musicNotes1 = 191;
inline constexpr int musicNotes2 = 192;
inline constexpr int wav = 228;

// One more than the highest index, 325. It is the size of the iconData array, so a row added at
// the end takes index 326 and raises this to 327.
inline constexpr int count = 326;
} // namespace quarvel::icon
