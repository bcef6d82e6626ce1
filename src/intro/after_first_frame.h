#pragma once
// Start-up work the candidate need not wait for: it runs once the first frame of whichever
// watched window draws first is on screen, so it never delays that frame.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace intro {

class AfterFirstFrame : public QObject {
  public:
    // Work added once the frame has passed runs at the next turn of the event loop.
    void add(std::function<void()> work);
    void watch(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void post();

    std::vector<std::function<void()>> work_;
    std::vector<QPointer<QWidget>> windows_;
    bool queued_ = false;
};

} // namespace intro
