import assert from 'node:assert/strict';
import test from 'node:test';
import { factories, levels, shelters, trees } from '../../content/design/index.js';
import { DAY, HOUR, MINUTE, sequence } from '../../content/design/rules.js';
import { SteadyPlayer } from './support/SteadyPlayer.js';

// A quarter of an hour, four times a day.
const LOOKS = [8, 13, 18, 22].flatMap((hour) => sequence(6, (n) => hour * HOUR + 3 * n * MINUTE));
const LONGEST_DAYS_ON_A_LEVEL = 30;

test('a player who only fills orders reaches the last level and the end of the story without spending rainbow', () => {
  const player = new SteadyPlayer(1);
  const dayReached = [];
  for (let day = 1; player.level < levels.length || player.story.length > 0; day++) {
    for (const time of LOOKS) player.play(day * DAY + time);
    dayReached[player.level] ??= day;
    const where = `level ${player.level}, story quest ${player.story[0]?.id}, ${JSON.stringify(player.wallet)}`;
    assert.ok(day - dayReached[player.level] < LONGEST_DAYS_ON_A_LEVEL, `stuck at ${where}`);
    if (day === 1) assert.ok(player.level >= 4, `the first day ends at ${where}`);
  }
  const unbuilt = [...factories, ...shelters, ...trees].filter((maker) => !player.owned.includes(maker));
  assert.deepEqual(unbuilt, []);
});
