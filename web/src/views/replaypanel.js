// The tab "the draw": the last run replayed one draw at a time, by steps or playing at a chosen
// speed, with the counts so far and the draw's way through F.

import { ReplayChart } from '../charts/replaychart.js';
import { shown } from '../texts.js';
import { fillTable } from './viewparts.js';

export class ReplayPanel {
  constructor(document, core) {
    this.core = core;
    const byId = (id) => document.getElementById(id);
    this.step = byId('btnReplayStep');
    this.play = byId('btnReplayPlay');
    this.restart = byId('btnReplayRestart');
    this.speedLabel = byId('labReplaySpeed');
    this.speed = byId('cbReplaySpeed');
    this.progress = byId('labReplayProgress');
    this.status = byId('labReplayStatus');
    this.counts = byId('tblReplayCounts');
    this.chartFigure = byId('chartReplay');
    this.chart = new ReplayChart(this.chartFigure);
    this.timer = null;
    // The captions and speeds, the same for every replay.
    this.captions = core.replayAdvance(0);
    this.speed.replaceChildren(...this.captions.speeds.map((_, index) => new Option('', String(index))));
    this.speed.value = String(this.captions.defaultSpeed);
    this.step.addEventListener('click', () => {
      this.pause();
      this.advance(1);
    });
    this.play.addEventListener('click', () => this.playOrPause());
    this.restart.addEventListener('click', () => {
      this.pause();
      this.show(this.core.replayRestart());
    });
    this.speed.addEventListener('change', () => {
      if (this.timer !== null) {
        this.pause();
        this.playOrPause();
      }
    });
  }

  get playing() {
    return this.timer !== null;
  }

  // The replay as it stands, `draws` further on; after a new run, that run's from its start,
  // not playing.
  current(draws) {
    const view = this.core.replayAdvance(draws);
    if (view.restarted) {
      this.pause();
    }
    return view;
  }

  advance(draws) {
    const view = this.current(draws);
    if (view.replay?.finished) {
      this.pause();
    }
    this.show(view);
  }

  playOrPause() {
    if (this.playing) {
      this.pause();
      return;
    }
    const view = this.current(0);
    if (view.replay === null || view.replay.finished) {
      this.show(view);
      return;
    }
    const { intervalMs, drawsPerTick } = this.captions.speeds[Number(this.speed.value)];
    this.timer = setInterval(() => this.advance(drawsPerTick), intervalMs);
    this.show(view);
  }

  pause() {
    if (this.timer !== null) {
      clearInterval(this.timer);
      this.timer = null;
    }
  }

  refresh() {
    this.show(this.current(0));
  }

  show(view) {
    const { captions } = this;
    this.step.textContent = shown(captions.step);
    this.play.textContent = shown(this.playing ? captions.pause : captions.play);
    this.restart.textContent = shown(captions.restart);
    this.speedLabel.textContent = shown(captions.speed);
    captions.speeds.forEach(({ caption }, index) => {
      this.speed.options[index].textContent = shown(caption);
    });
    this.counts.setAttribute('aria-label', shown(captions.title));
    const { replay } = view;
    for (const control of [this.restart, this.speed]) {
      control.disabled = replay === null;
    }
    this.step.disabled = replay === null || replay.finished;
    this.play.disabled = replay === null || replay.finished;
    this.counts.hidden = replay === null;
    this.chartFigure.hidden = replay === null;
    this.progress.hidden = replay === null;
    if (replay === null) {
      this.status.textContent = shown(view.status);
      return;
    }
    this.status.textContent = shown(replay.status);
    this.progress.textContent = shown(replay.progress);
    fillTable(this.counts, replay.counts);
    this.chart.show(replay.chart);
  }
}
