/*
 * Gives each test a fresh main window and turns whatever would wait for a user into data. A test
 * fills the answers and paths beforehand, the hooks read them while an action runs, and the
 * recorded texts and counters are checked afterwards. The hooks capture the fixture, so the window
 * and the question function must let go of it before it is destroyed.
 */
#pragma once
// A shown main window with its questions and dialogs answered by the test:
// messages are recorded, Yes/No questions answered from a queue, file
// dialogs return the path the test sets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "formula/Utils.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "qt/window/MainForm.h"
#include "qt/zoom/Uzoom.h"

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterElementClasses();
    // Installed before the window is built, so questions from its constructor are caught too. An
    // empty queue means No: with answers {true}, the first question gets Yes and the second No.
    previousQuestion_ = SetQuestionFunction([this](const std::string& text) {
      questions.push_back(text);
      if (answers.empty()) return false;
      const bool yes = answers.front();
      answers.pop_front();
      return yes;
    });
    form = std::make_unique<TMainForm>();
    form->ChooseLoadPath = [this](const QString&) { ++dialogs; return loadPath; };
    form->ChooseSavePath = [this](const QString& start) {
      ++dialogs;
      saveDialogStart = start;
      return savePath;
    };
    form->AskSaveChanges = [this] {
      ++saveQuestions;
      return saveAnswer;
    };
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Exposure alone does not prove the layout has given the view its size.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->zoomBox->width() > 100; }));
  }
  void TearDown() override {
    // Nothing is asked while the window goes.
    form->AskSaveChanges = [] { return TMainForm::TSaveAnswer::Discard; };
    // Destroyed while the recording question function is still installed; only then does the
    // earlier one return.
    form.reset();
    SetQuestionFunction(previousQuestion_);
  }

  TSlika& Picture() { return form->Slika(); }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < form->cbObjekti->count(); ++i) items.push_back(form->cbObjekti->itemText(i).toStdString());
    return items;
  }
  // The view pixel of a page point.
  QPoint PixelOf(TRealPoint page) {
    form->zoomBox->UpdateMapping();
    const TPoint d = form->zoomBox->LogicalToDevice(RealPointToPoint(page));
    return {d.x, d.y};
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form->zoomBox, static_cast<Qt::Key>(key), modifiers);
  }
  TKoordinatniS* AddKS(TRealPoint origin) {
    auto* ks = TKoordinatniS::Create(&Picture(), origin);
    // Left selected, so an action on the selection that follows applies to it.
    Picture().SetSelected(ks);
    return ks;
  }

  TSettingsScope keepSettings;
  std::vector<std::string> messages;
  // Declared after the list it writes to, so the list outlives it.
  TMessageScope recorder{[this](const std::string& text) { messages.push_back(text); }};
  std::vector<std::string> questions;
  std::deque<bool> answers;
  QString loadPath, savePath, saveDialogStart;
  int dialogs = 0;
  int saveQuestions = 0;
  TMainForm::TSaveAnswer saveAnswer = TMainForm::TSaveAnswer::Cancel;
  std::unique_ptr<TMainForm> form;

 private:
  QuestionFunction previousQuestion_;
};
