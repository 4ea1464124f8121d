// The order board, the level-up popup, the daily missions and the profile.

export default {
  quest_title: 'سفارش‌ها',
  quest_current_title: 'اهالی',
  quest_daily_title: 'روزانه',
  quest_global_title: 'همگانی',
  quest_clan_title: 'اتحادیه',
  quest_menu_help: [
    'اهالی ده سفارش‌هایشان را به دهیاری می‌آورند. زیر هر کالا نوشته چند تا داری و چند تا لازم است. همه که جور شد، دکمه‌ی سبز را بزن تا سکه و تجربه بگیری.',
    'سفارش بالای فهرست، داستان ده را جلو می‌برد. سفارش‌های دیگر را می‌توانی رد کنی، ولی باید کمی منتظر سفارش بعدی بمانی.',
    'سفارش روزانه تا آخر همان روز وقت دارد و یک جعبه‌ی هدیه هم رویش است.',
    'در سفارش اتحادیه هر عضو سهم خودش را می‌فرستد تا اتحادیه تخم طلا بگیرد.',
    'هر چه سطح کالاهایت بالاتر باشد، پاداش بیشتری می‌گیری.',
  ].join('\n'),
  available_in_next_updata: 'به‌زودی در نسخه‌های بعدی',
  last_story_quest_meessage: 'فعلاً خبر تازه‌ای در ده نیست. داستان ادامه دارد!',
  current_quest_cooldonw_message_min: 'سفارش بعدی تا %d دقیقه‌ی دیگر می‌رسد',
  current_quest_cooldonw_message_hour: 'سفارش بعدی تا %d ساعت دیگر می‌رسد',
  current_quest_cooldonw_message_hour_min: 'سفارش بعدی تا %d ساعت و %d دقیقه‌ی دیگر می‌رسد',

  daily_quest_is_not_unlocked: 'سفارش روزانه در سطح %d باز می‌شود',
  daily_quest_done: 'سفارش امروز را رساندی. فردا سر بزن!',

  clan_quest_unavailable: 'سفارش اتحادیه فعلاً در دسترس نیست',
  clan_quest_active_timer_label: 'زمان باقی‌مانده',
  clan_quest_cooldown_timer_label: 'تا سفارش بعدی',
  clan_quest_menu_not_started_button_title: 'شروع سفارش اتحادیه',
  clan_quest_menu_not_started_bottom_title: 'سفارش اتحادیه هنوز شروع نشده است',
  clan_quest_menu_not_participated_bottom_title: 'فعلاً سهمی در سفارش اتحادیه نداری',
  clan_quest_sent_title: 'سهمت را فرستادی. دستت درد نکند!',
  clan_quest_details_link_button_label: 'دیدن جزئیات',

  level: 'سطح',
  items_unlocked: 'این‌ها برایت باز شد',
  ok: 'باشد',

  daily_achievment_menu_title: 'کارهای امروز',
  daily_mission_help: [
    'هر روز سه کار تازه داری و هر کار سه مرحله دارد.',
    'نوار هر کار که پر شد، دکمه‌ی کنارش را بزن تا پاداشش را بگیری و به مرحله‌ی بعد بروی.',
    'زمان که تمام شود، کارهای تازه جای این‌ها را می‌گیرند. پس پاداش‌هایت را زودتر بردار!',
  ].join('\n'),

  profile_menu_title: 'شناسنامه',
  profile_menu_help: [
    'بالای صفحه نام، سطح، اعتبار و اندوخته‌ی طلا و آهن و سنگت را می‌بینی. روی آن بزن تا رنگ و نقش و نشانت را عوض کنی.',
    'پایین‌تر دستاوردهایت آمده است. به هدف هر کدام که رسیدی، دکمه‌ی کنارش را بزن تا رنگین‌کمان بگیری. بعضی‌ها نقش یا نشان تازه هم می‌دهند.',
  ].join('\n'),
  edit_name_button_labels: 'تغییر نام',
  achievment_popup: 'دستاورد تازه!',
  sample_player_name: 'کشاورز',
};
