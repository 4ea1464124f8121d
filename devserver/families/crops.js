import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { collect, endOf, owned, witherTimeOf } from '../rules/farm.js';
import { pay, payForSkip, requireLevel, sawAdvert } from '../rules/resources.js';
import { BASE_OUTCOME_XP, productLevel, takeReceived, takeStock } from '../rules/stock.js';
import { LEEWAY, actionTime, requireOver } from '../rules/time.js';

const SeedSource = { silo: 1, received: 2, bought: 3 };

const isRevived = (job) => job.start === null;

function sownPlot(player, plotId) {
  const plot = owned(player.plots, plotId);
  check(plot.job, 'farm_is_empty');
  return plot;
}

/** Takes or sells one seed and returns its level. */
function takeSeed(player, body, crop, source, level) {
  if (source === SeedSource.silo) {
    takeStock(player, crop.id, 1);
    return productLevel(player, crop.id);
  }
  if (source === SeedSource.received) {
    takeReceived(player, crop.id, level, 1);
    return level;
  }
  check(source === SeedSource.bought, 'invalid_Infoes');
  if (!sawAdvert(body)) pay(player, { rainbow: crop.rainbowPrice });
  return 0;
}

export const crops = {
  /** A drag (with "details") is answered with a list, a single bought seed with one object. */
  plant(context, body) {
    const { player } = context;
    const crop = catalogue.product(body.int('productId'));
    check(crop.kind === 'crop', 'invalid_productId');
    requireLevel(player, crop.level);
    const rows = body.rows('Infoes', 4);
    const isDrag = body.has('details');
    check(isDrag || rows.length === 1, 'invalid_Infoes');

    const sown = rows.map(([plotId, source, level, time]) => {
      const plot = owned(player.plots, plotId);
      check(!plot.job, 'farm_is_not_empty');
      const outcomeXp = BASE_OUTCOME_XP + takeSeed(player, body, crop, source, level);
      plot.job = { productId: crop.id, start: actionTime(context, time), outcomeXp };
      return { setTime: plot.job.start, playerFarmId: plot.id };
    });
    return isDrag ? sown : sown[0];
  },

  harvest_healthy_farm(context, body) {
    for (const [plotId, clientTime] of body.rows('Infoes', 2)) {
      const plot = sownPlot(context.player, plotId);
      const time = actionTime(context, clientTime);
      if (!isRevived(plot.job)) {
        requireOver(endOf(plot.job), time);
        check(time < witherTimeOf(plot.job) + LEEWAY, 'crop_is_expired');
      }
      collect(context.player, 'garden', plot.job);
      plot.job = null;
    }
  },

  /** A plot that a visitor revived meanwhile keeps its crop. */
  harvest_expired_farm({ player, now }, body) {
    const revivedIds = [];
    for (const plotId of body.ints('FarmsId')) {
      const plot = sownPlot(player, plotId);
      if (isRevived(plot.job)) {
        revivedIds.push(plot.id);
      } else {
        requireOver(witherTimeOf(plot.job), now);
        plot.job = null;
      }
    }
    return { revivedIds };
  },

  restore_expired_products({ player, now }, body) {
    const { job } = sownPlot(player, body.ints('PlayerFarmId')[0]);
    const rainbow = catalogue.product(job.productId).rainbowNeededForRestore;
    if (isRevived(job) || player.wallet.rainbow < rainbow) return { canRevive: false };
    requireOver(witherTimeOf(job), now);
    pay(player, { rainbow });
    job.start = null;
    return { canRevive: true };
  },

  skip_crop_production_time(context, body) {
    const { job } = sownPlot(context.player, body.int('playerFarmId'));
    const time = actionTime(context, body.int('clientTime'));
    const { buildTimeSecond, rainbowNeededForSkip } = catalogue.product(job.productId);
    if (isRevived(job) || endOf(job) <= time) return;
    payForSkip(context.player, endOf(job) - time, buildTimeSecond, rainbowNeededForSkip);
    job.start = time - buildTimeSecond - 1;
  },
};
