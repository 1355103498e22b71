// The save image of the GameState: 58723 bytes, the fields in their declared order, each at
// its full width, little-endian. Strings keep their length byte and their full declared
// size; reals are six-byte reals; pointers are four zero bytes (a run keeps its own
// buffers); the bytes after the last field are zero.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

constexpr std::size_t kSaveImageSize = 58723;
// The first spare byte after the last field holds GameState::disqualified (1 or 0); the
// fields end at byte 46618, and files written before the flag hold 0 there.
constexpr std::size_t kDisqualifiedOffset = 46618;

// Six-byte real: byte 0 the exponent with bias 129 (0: the value 0), bytes 1..5 a 39-bit
// mantissa with an implied leading 1, least significant byte first, the sign in the top
// bit of byte 5. Encoding rounds to the nearest six-byte value.
std::array<std::uint8_t, 6> EncodeReal6(double value);
double DecodeReal6(const std::uint8_t* bytes);

std::vector<std::uint8_t> SaveImage(const GameState& state);
// Reads an image over `state`; pointer fields keep their values. False (state untouched)
// when the image is not exactly kSaveImageSize bytes.
bool LoadImage(const std::vector<std::uint8_t>& image, GameState* state);

// Offset of a field in the image and the total width of all fields (tests and tools).
int FieldOffset(const std::string& name);
int FieldsWidth();

// Calls v(name, field) for every field in saved order.
template <typename Visitor, typename State>
void VisitGameStateFields(State& s, Visitor&& v) {
  v("cursorShape", s.cursorShape);
  v("snagClass", s.snagClass);
  v("suggestionCounter", s.suggestionCounter);
  v("badLuckCounter", s.badLuckCounter);
  v("deadFish", s.deadFish);
  v("rods", s.rods);
  v("rodBaitNames", s.rodBaitNames);
  v("lureDrawnX", s.lureDrawnX);
  v("lureDrawnY", s.lureDrawnY);
  v("snagEvent", s.snagEvent);
  v("listInWindow", s.listInWindow);
  v("castEndedEarly", s.castEndedEarly);
  v("castLineDrawn", s.castLineDrawn);
  v("printerOk", s.printerOk);
  v("msgWaitKey", s.msgWaitKey);
  v("suggestionShown1", s.suggestionShown1);
  v("suggestionShown2", s.suggestionShown2);
  v("suggestionShown3", s.suggestionShown3);
  v("msgWaitKeyOrClick", s.msgWaitKeyOrClick);
  v("castModeActive", s.castModeActive);
  v("inletClogged", s.inletClogged);
  v("savedViewPort", s.savedViewPort);
  v("previousExitHandler", s.previousExitHandler);
  v("weighInColumn", s.weighInColumn);
  v("weighInRow", s.weighInRow);
  v("dollarsOwed", s.dollarsOwed);
  v("lurePrice", s.lurePrice);
  v("skillLevel", s.skillLevel);
  v("surroundChars", s.surroundChars);
  v("surroundText", s.surroundText);
  v("surroundChar", s.surroundChar);
  v("playerName", s.playerName);
  v("viewLastRow", s.viewLastRow);
  v("viewLastColumn", s.viewLastColumn);
  v("colourWindowFill", s.colourWindowFill);
  v("colourWindowText", s.colourWindowText);
  v("colourWindowPrompt", s.colourWindowPrompt);
  v("colourMessageFill", s.colourMessageFill);
  v("colourMessageText", s.colourMessageText);
  v("colourFlashA", s.colourFlashA);
  v("colourFlashB", s.colourFlashB);
  v("colourFlashC", s.colourFlashC);
  v("colourFlashD", s.colourFlashD);
  v("colourCastCross", s.colourCastCross);
  v("colourTackleFill", s.colourTackleFill);
  v("colourTackleText", s.colourTackleText);
  v("colourTackleFrame", s.colourTackleFrame);
  v("listTextY", s.listTextY);
  v("lakeNames", s.lakeNames);
  v("lakeFiles", s.lakeFiles);
  v("bigFishRoll", s.bigFishRoll);
  v("bigStringerRoll", s.bigStringerRoll);
  v("stringerRollThreshold", s.stringerRollThreshold);
  v("fishRollThreshold", s.fishRollThreshold);
  v("lakeName", s.lakeName);
  v("lakeHeader2", s.lakeHeader2);
  v("lakeHeader3", s.lakeHeader3);
  v("lakeRows", s.lakeRows);
  v("graphDriver", s.graphDriver);
  v("graphMode", s.graphMode);
  v("choiceText", s.choiceText);
  v("lastKey", s.lastKey);
  v("helpLine", s.helpLine);
  v("flushedKey", s.flushedKey);
  v("lastMoveKey", s.lastMoveKey);
  v("terrain", s.terrain);
  v("depth", s.depth);
  v("fishAggression", s.fishAggression);
  v("fishColour", s.fishColour);
  v("fishDrawer", s.fishDrawer);
  v("fishLure", s.fishLure);
  v("fishCount", s.fishCount);
  v("tileImages", s.tileImages);
  v("drawerColours", s.drawerColours);
  v("liveWell", s.liveWell);
  v("castDistance", s.castDistance);
  v("translate", s.translate);
  v("viewColumn", s.viewColumn);
  v("viewRow", s.viewRow);
  v("inputText", s.inputText);
  v("upperText", s.upperText);
  v("propIntact", s.propIntact);
  v("dayWeighedIn", s.dayWeighedIn);
  v("msgPauseLong", s.msgPauseLong);
  v("msgPauseShort", s.msgPauseShort);
  v("halfHourWarned", s.halfHourWarned);
  v("edgeHandled", s.edgeHandled);
  v("mouseInUse", s.mouseInUse);
  v("lakeFile", s.lakeFile);
  v("previousLakeFile", s.previousLakeFile);
  v("fishFormulaActive", s.fishFormulaActive);
  v("fishFormulaCasts", s.fishFormulaCasts);
  v("newTraitA", s.newTraitA);
  v("newTraitC", s.newTraitC);
  v("newTraitD", s.newTraitD);
  v("newTraitB", s.newTraitB);
  v("weightClass", s.weightClass);
  v("fishWeight", s.fishWeight);
  v("weightLanded", s.weightLanded);
  v("statusScreenSave", s.statusScreenSave);
  v("messageSave", s.messageSave);
  v("reportSave", s.reportSave);
  v("rodBoxSave", s.rodBoxSave);
  v("tackleBoxSave", s.tackleBoxSave);
  v("drawerSave", s.drawerSave);
  v("colourSave", s.colourSave);
  v("crossSave", s.crossSave);
  v("aeratorText", s.aeratorText);
  v("rodText", s.rodText);
  v("selectedRod", s.selectedRod);
  v("currentDrawer", s.currentDrawer);
  v("waterTempText", s.waterTempText);
  v("waterTemp", s.waterTemp);
  v("waterClarityText", s.waterClarityText);
  v("waterClarity", s.waterClarity);
  v("liveWellCount", s.liveWellCount);
  v("anchorState", s.anchorState);
  v("batteryPercent", s.batteryPercent);
  v("airTempText", s.airTempText);
  v("airTemp", s.airTemp);
  v("windDirection", s.windDirection);
  v("windDirectionText", s.windDirectionText);
  v("skyCode", s.skyCode);
  v("skyText", s.skyText);
  v("barometer", s.barometer);
  v("barometerTrend", s.barometerTrend);
  v("humidity", s.humidity);
  v("lcdOn", s.lcdOn);
  v("batteryUnits", s.batteryUnits);
  v("gasGallons", s.gasGallons);
  v("batteryPerStep", s.batteryPerStep);
  v("gasPerStep", s.gasPerStep);
  v("pendingSeconds", s.pendingSeconds);
  v("screenMaxX", s.screenMaxX);
  v("screenMaxY", s.screenMaxY);
  v("boatColumn", s.boatColumn);
  v("boatRow", s.boatRow);
  v("sideCell1", s.sideCell1);
  v("sideCell2", s.sideCell2);
  v("castCursorX", s.castCursorX);
  v("castCursorY", s.castCursorY);
  v("lcdScale", s.lcdScale);
  v("heading", s.heading);
  v("messageLines", s.messageLines);
  v("outboardRunning", s.outboardRunning);
  v("trollingMotorOn", s.trollingMotorOn);
  v("paddling", s.paddling);
  v("aeratorOn", s.aeratorOn);
  v("anchorLost", s.anchorLost);
  v("rotating", s.rotating);
  v("soundOn", s.soundOn);
  v("liveWellWeight", s.liveWellWeight);
  v("fishLanded", s.fishLanded);
  v("refusedMoves", s.refusedMoves);
  v("clockMinutes", s.clockMinutes);
  v("clockHours", s.clockHours);
  v("clockSeconds", s.clockSeconds);
  v("elapsedSeconds", s.elapsedSeconds);
  v("lifeJacketOn", s.lifeJacketOn);
  v("stuck", s.stuck);
  v("anchorNotHolding", s.anchorNotHolding);
  v("driftedThisCheck", s.driftedThisCheck);
  v("windSpeed", s.windSpeed);
  v("windSpeedText", s.windSpeedText);
  v("castTooFar", s.castTooFar);
  v("castRefused", s.castRefused);
  v("colourTackleMark", s.colourTackleMark);
  v("currentLure", s.currentLure);
  v("lureName", s.lureName);
  v("drawerLureCount", s.drawerLureCount);
  v("castsMade", s.castsMade);
  v("luresLost", s.luresLost);
  v("currentColour", s.currentColour);
  v("colourName", s.colourName);
  v("drawerColourCount", s.drawerColourCount);
  v("fishOn", s.fishOn);
  v("lostHours", s.lostHours);
  v("lostMinutes", s.lostMinutes);
  v("secondsLost", s.secondsLost);
  v("citations", s.citations);
  v("points", s.points);
  v("helpTopic", s.helpTopic);
  v("castsSinceStep", s.castsSinceStep);
  v("aeratorSeconds", s.aeratorSeconds);
  v("mouseAnswer", s.mouseAnswer);
  v("outboardSpeed", s.outboardSpeed);
  v("restoredGame", s.restoredGame);
  v("pageLines", s.pageLines);
  v("pageRecord", s.pageRecord);
  v("glossaryTerm", s.glossaryTerm);
  v("quitLoop", s.quitLoop);
  v("castOriginX", s.castOriginX);
  v("castOriginY", s.castOriginY);
  v("pointerDrawn", s.pointerDrawn);
  v("previousButtons", s.previousButtons);
  v("mouseButtons", s.mouseButtons);
  v("pointerX", s.pointerX);
  v("pointerY", s.pointerY);
  v("mouseX", s.mouseX);
  v("mouseY", s.mouseY);
  v("pointerSave", s.pointerSave);
}
