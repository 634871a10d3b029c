// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QAccessible>
#include "types.h"

class TControl;
class TForm;

// What a screen reader learns of the forms (Qt's accessibility, built only when an assistive technology asks):
// a form is a frame named by its title, with the labels it draws among its children as static text named by
// their captions; a panel is text whose value is its caption. Caption changes and the sliders' values go out at
// most a few times a second per control; with no assistive technology listening they cost one test of a flag.

// The factory for the forms' own widgets and the watch on captions; installs itself once.
void InstallFormAccessibility();

// A control's accessible role and name where its kind's are not the right ones (a message as a status).
void SetAccessibleRole(TControl* Control, QAccessible::Role Role);
void SetAccessibleName(TControl* Control, const String& Name);     // a panel's; else the caption names it
// Said with the control's name: read when asked and when its caption changes.
void SetAccessibleDescription(TControl* Control, std::function<String()> Describe);

// Milliseconds between two caption or value changes a control sends at most.
inline constexpr int AccessibleChangeGapMs = 250;

// Said to a screen reader wherever its focus is, once, from the event loop: Text (none: Control's caption then)
// with Control's description then, as a notification of the window that holds Control. Nothing without a listener.
void Announce(TControl* Control, const String& Text = {});

// News said once, wherever the focus is: a status of the form's own, with no place on the screen, named by Text,
// and a notification as Announce sends.
void AnnounceAccessible(TForm* Form, const String& Text);

// The focus said again where it is, as when it moved there: after a menu that had the keyboard, which takes no focus.
void AnnounceFocus();
