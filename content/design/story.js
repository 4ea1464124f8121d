// The story: a grandchild comes home to an idle farm and, order by order, readies the village for a wedding.
// A quest's dialogue plays when the quest becomes current. A speaker is "character" or "character_mood".

import { tidy } from './rules.js';
import { basket, products, worthOf } from './products.js';

const QUESTS = [
  // The first three carry the tutorial, which counts on their needs and rewards.
  {
    needs: { wheat: 2 },
    xp: 10,
    coin: 20,
    bibi_happy: 'خوش آمدی عزیز دلم! این مزرعه سال‌ها چشم‌به‌راه تو بود.',
    kadkhoda: 'من کدخدای این آبادی‌ام. دو دسته گندم برایم بیاور ببینم چند مرده حلاجی!',
  },
  {
    needs: { wheat: 6, bread: 1 },
    xp: 30,
    coin: 50,
    kadkhoda_happy: 'آفرین! دستت برکت دارد. حیف که تنور ده خیلی وقت است خاموش مانده.',
    bibi: 'یک نانوایی بساز ننه. بوی نان که بلند شود، همه برمی‌گردند.',
  },
  {
    needs: { egg: 2 },
    golnar_happy: 'سلام همسایه! من گلنارم. بوی نانت تا خانه‌ی ما آمد.',
    bibi_happy: 'صبحانه بی تخم‌مرغ نمی‌شود. وقتش است چند تا مرغ بیاوری.',
  },
  {
    needs: { corn: 6 },
    sohrab: 'سهرابم، چوپان ده. بچه‌ها هوس بلال کرده‌اند و امانم را بریده‌اند.',
    bibi: 'یادت باشد همیشه کمی از محصول را برای بذر نگه داری.',
  },
  {
    needs: { corn_bread: 2, egg: 1 },
    kadkhoda_worried: 'کارگرهای معدن بی ناشتایی کار نمی‌کنند.',
    sohrab_happy: 'نان ذرت که باشد، کوه را هم جابه‌جا می‌کنند!',
  },
  {
    needs: { milk: 2 },
    bibi_worried: 'زانوهایم باز درد گرفته. حکیم گفته هر روز شیر تازه بخورم.',
    sohrab: 'یک گاوداری بساز. گاو خوبش را من سراغ دارم.',
  },
  {
    needs: { carrot: 8, bread: 2 },
    mirza_happy: 'میرزا هستم، تاجر کاروان. شنیده‌ام این ده دوباره جان گرفته!',
    kadkhoda: 'توشه‌ی راهش را بده تا آوازه‌ی ما را به شهر ببرد.',
  },
  {
    needs: { cream: 2, bread: 2 },
    golnar: 'دلم می‌خواهد روزی قنادی باز کنم. ولی اول باید خامه‌ی خوب پیدا کنم.',
    bibi_happy: 'ماست‌بندی را راه بینداز. این دختر دست‌پختش حرف ندارد.',
  },
  {
    needs: { sangak: 2, butter: 1 },
    kadkhoda_worried: 'بخشدار فردا صبح سرزده می‌آید! آبرویمان در خطر است.',
    bibi: 'هول نکن کدخدا. سنگک داغ و کره‌ی محلی هر دلی را نرم می‌کند.',
  },
  {
    needs: { sugar: 3 },
    kadkhoda_happy: 'بخشدار آن‌قدر خوشش آمد که قول داد جاده را درست کند!',
    golnar_happy: 'پس باید دهان همه را شیرین کنیم. شکرش با تو!',
  },
  {
    needs: { apple: 3, cookie: 1 },
    bibi: 'پدربزرگت این‌جا باغ سیبی داشت که نگو. کاش باز عطرش را بشنوم.',
    sohrab: 'نهال را که کاشتی، کود گیاهی یادت نرود.',
  },
  {
    needs: { cupcake: 2 },
    golnar_happy: 'بالاخره وقتش رسید! بیا اولین کیک قنادی را با هم بپزیم.',
    sohrab_worried: 'من هم می‌توانم بیایم؟ فقط برای چشیدن، نه چیز دیگر!',
  },
  {
    needs: { wool: 3, yogurt: 1 },
    sohrab: 'فصل پشم‌چینی است و من دست‌تنها مانده‌ام.',
    bibi_happy: 'حواس این پسر جای دیگری است. برو کمکش کن ننه.',
  },
  {
    needs: { yarn: 2, thread: 2 },
    bibi: 'دار قالی‌ام را از زیرزمین درآوردم. نخ و کاموا می‌خواهم.',
    golnar: 'بی‌بی، به من هم یاد می‌دهی؟',
  },
  {
    needs: { apple_pie: 1, sugar_cubes: 2 },
    mirza_happy: 'در شهر همه از شیرینی‌های شما می‌گویند. سفارش آورده‌ام!',
    golnar_worried: 'وای، اگر خوششان نیاید چه؟',
  },
  {
    needs: { white_cheese: 2, sangak: 2, tomato: 4 },
    kadkhoda: 'فردا همه با هم قنات را لایروبی می‌کنیم.',
    sohrab_happy: 'نان و پنیر و گوجه برسد، تا غروب آب راه افتاده!',
  },
  {
    needs: { omelette: 2, bread: 2 },
    sohrab_worried: 'تا صبح دنبال بره‌ی گم‌شده گشتم. از گرسنگی نا ندارم.',
    golnar: 'بره‌ات پشت قنادی خوابیده بود! بنشین تا املت برسد.',
  },
  {
    needs: { pomegranate: 4, cookie: 2 },
    bibi_happy: 'شب یلدا نزدیک است. امسال همه خانه‌ی ما جمع می‌شوند.',
    kadkhoda_happy: 'انارش با شما، فال حافظش با من!',
  },
  {
    needs: { honey: 2, rose: 4 },
    kadkhoda_worried: 'آن‌قدر حافظ خواندم که صدایم گرفت.',
    bibi: 'دوایش عسل است. گل بکار تا زنبورها خودشان بیایند.',
  },
  {
    needs: { candy: 2, croissant: 2 },
    golnar_happy: 'مدرسه‌ی ده دوباره باز شد! دوازده تا شاگرد دارد.',
    kadkhoda: 'روز اول مدرسه باید شیرین باشد.',
  },
  {
    needs: { socks: 3 },
    sohrab_worried: 'بالای کوه برف آمده و جوراب‌های من همه سوراخ است.',
    bibi: 'خیاطی را راه بینداز تا این بچه سرما نخورده.',
  },
  {
    needs: { ash: 2, kashk: 1 },
    bibi: 'میرزا راهی سفر دور شده. باید برایش آش پشت پا بپزیم.',
    mirza_happy: 'کشکش را زیاد بریزید. قول می‌دهم دست پر برگردم!',
  },
  {
    needs: { shirt: 1, rose: 6 },
    sohrab_worried: 'یک پیراهن نو می‌خواهم و یک بغل گل. نپرس برای چه!',
    bibi_happy: 'لازم نیست بپرسیم. همه‌ی ده می‌دانند!',
  },
  {
    needs: { cream_cake: 1, cherry_jam: 1 },
    sohrab_worried: 'تا دم قنادی رفتم، زبانم بند آمد و برگشتم.',
    kadkhoda: 'خواستگاری رسم دارد جوان! شیرینی بگیر، خودم همراهت می‌آیم.',
  },
  {
    needs: { kebab: 2, chicken_rice: 2 },
    golnar_happy: 'گفتم بله! ولی به یک شرط: عروسی باید در همین ده باشد.',
    kadkhoda_happy: 'مبارک است! امشب همه شام مهمان من.',
  },
  {
    needs: { saffron: 4, rock_candy: 1 },
    mirza_happy: 'برگشتم! از خراسان برایت پیاز زعفران آورده‌ام.',
    bibi: 'طلای سرخ صبر می‌خواهد ننه، ولی به زحمتش می‌ارزد.',
  },
  {
    needs: { fries: 2, sandwich: 2 },
    kadkhoda_worried: 'جاده درست شد و یک اتوبوس مسافر گرسنه رسیده!',
    golnar: 'وقت نشستن ندارند. چیزی بده که سر پا بخورند.',
  },
  {
    needs: { ice_cream: 3 },
    sohrab: 'چه گرمایی! گوسفندها هم از سایه بیرون نمی‌آیند.',
    golnar_happy: 'چاره‌اش بستنی زعفرانی است، با تکه‌های خامه.',
  },
  {
    needs: { scarf: 1, tomato_paste: 2, pomegranate_paste: 1 },
    bibi: 'تا هوا سرد نشده باید آذوقه‌ی زمستان را کنار بگذاریم.',
    kadkhoda: 'یک شال گردن هم برای من. پارسال کم مانده بود یخ بزنم.',
  },
  {
    needs: { roasted_coffee: 3 },
    mirza: 'این دانه‌ها را در بندر خریدم. می‌گویند خواب را از سر می‌پراند.',
    kadkhoda_happy: 'همان چیزی است که جلسه‌های دهیاری کم داشت!',
  },
  {
    needs: { dizi: 2, sangak: 3 },
    sohrab_happy: 'داریم خانه‌مان را می‌سازیم. امروز طاقش را می‌زنند!',
    bibi: 'اوستا بنا بی دیزی دست به خشت نمی‌زند.',
  },
  {
    needs: { black_coffee: 2, orange_juice: 2 },
    kadkhoda: 'ده بی قهوه‌خانه مثل آش بی نمک است.',
    mirza_happy: 'درش را باز کنید، نقالش را من می‌آورم.',
  },
  {
    needs: { candle: 3, burger: 1 },
    golnar_worried: 'باد سیم برق را انداخته و کلی سفارش روی دستم مانده.',
    sohrab: 'تو شمع و شام را برسان، من تا صبح کنارش می‌مانم.',
  },
  {
    needs: { baklava: 2, orange: 4 },
    bibi_happy: 'بوی عید می‌آید! سبزه را گذاشته‌ام، مانده شیرینی.',
    golnar_happy: 'امسال باقلوا را با دستور بی‌بی می‌پزیم.',
  },
  {
    needs: { saffron_chicken: 3, yogurt: 2 },
    sohrab_happy: 'سیزده‌به‌در همه کنار رودخانه‌ایم. منقل با من!',
    kadkhoda_worried: 'فقط این بار کباب‌ها را نسوزان.',
  },
  {
    needs: { chocolate_bar: 3 },
    mirza: 'تاجرهای شهر شرط بسته‌اند که در ده نمی‌شود شکلات ساخت.',
    golnar: 'پس بگو کیسه‌هایشان را آماده کنند!',
  },
  {
    needs: { rose_water: 3 },
    bibi_happy: 'اردیبهشت است و فصل گلاب‌گیری. دیگ‌ها را بار بگذار.',
    mirza_happy: 'شرط را که بردیم، گلاب را هم من می‌خرم!',
  },
  {
    needs: { dress: 1, fabric: 2 },
    golnar_worried: 'چیزی به عروسی نمانده و من هنوز لباس ندارم!',
    bibi: 'غصه نخور. لباسی بدوزیم که هفت آبادی تعریفش را بکنند.',
  },
  {
    needs: { pizza: 2, fries: 2 },
    sohrab: 'بچه‌های مدرسه کوچه‌ها را چراغانی کرده‌اند و مزد می‌خواهند.',
    kadkhoda_worried: 'می‌گویند پیتزا! زمان ما با نان و پنیر راضی می‌شدند.',
  },
  {
    needs: { carpet: 1 },
    bibi: 'چشمم دیگر یاری نمی‌کند. رج‌های آخر قالی را تو بباف.',
    kadkhoda: 'بهتر از این هدیه‌ای برای عروس و داماد پیدا نمی‌شود.',
  },
  {
    needs: { marmalade: 2, honey: 2, white_cheese: 2 },
    mirza_happy: 'مهمان‌های شهری از راه رسیدند. سه کاروان آدم!',
    bibi_happy: 'قدمشان روی چشم. سفره‌ی صبحانه را پهن کن.',
  },
  {
    needs: { saffron_tea: 2, doughnut: 2 },
    sohrab_worried: 'دلم مثل سیر و سرکه می‌جوشد. اگر سر عقد زبانم بگیرد چه؟',
    bibi: 'یک دمنوش زعفران بخور، آرام می‌شوی.',
  },
  {
    needs: { fesenjan: 3, chicken_rice: 3, kebab: 3 },
    kadkhoda: 'شام عروسی باید در خور نام این آبادی باشد.',
    bibi_happy: 'فسنجان را از سحر بار بگذار تا خوب جا بیفتد.',
  },
  {
    needs: { feast_cake: 1, coat: 1, milkshake: 2 },
    golnar_happy: 'امشب شب ماست! کیک را فقط به دست تو می‌سپارم.',
    sohrab_worried: 'پالتوی دامادی‌ام را هم بز خورد. به دادم برس!',
  },
  {
    needs: { chocolate_box: 2, carpet: 1, rose_water: 2 },
    kadkhoda_happy: 'ده ما آبادی نمونه‌ی کشور شد! باید سوغاتی درخوری به پایتخت ببرم.',
    bibi_happy: 'پدربزرگت اگر بود به تو افتخار می‌کرد. خانه‌ات آباد، عزیز دلم.',
  },
];

const STORY_COIN_BONUS = 1.8;
const STORY_XP_BONUS = 2;
const STORY_BASE_XP = 15;

function xpOf(needs) {
  const unitXp = (id) => products.find((product) => product.id === id)?.xp ?? 0;
  return Object.entries(needs).reduce((sum, [id, count]) => sum + count * unitXp(id), 0);
}

export const storyQuests = QUESTS.map(({ needs: counts, xp, coin, ...lines }, index) => {
  const needs = basket(counts);
  return {
    id: index + 1,
    needs,
    xp: xp ?? tidy(STORY_BASE_XP + STORY_XP_BONUS * xpOf(needs)),
    coin: coin ?? tidy(STORY_COIN_BONUS * worthOf(needs)),
    dialogue: Object.entries(lines).map(([speaker, text]) => ({
      portrait: speaker.includes('_') ? speaker : `${speaker}_calm`,
      text,
    })),
  };
});

/** Every portrait that the story shows, as "character_mood". */
export const portraits = [...new Set(storyQuests.flatMap(({ dialogue }) => dialogue.map((line) => line.portrait)))];
